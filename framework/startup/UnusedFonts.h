#pragma once

namespace fw {

// Qt's font database, when the application object goes, frees the font
// configuration it took, and asking for it first loads the whole of it
// (every configuration file and font cache) when nothing has loaded it yet:
// a process that never drew a letter would spend that time on its way out.
// Called just before the application object goes, in a process that showed
// nothing, this hands the font library an empty configuration to free instead.
void dropUnusedFontConfiguration();

} // namespace fw
