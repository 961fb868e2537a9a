/*
 * Copies a template page for one channel, shifting array indexes and filling in the channel
 * number.
 */
#include "framework/engine/WindowPage.h"

#include "framework/engine/NvCpTable.h"

namespace fw {

WindowPage repeatPage(const WindowPage& pageTemplate, const QString& tab, int channel, int indexOffset)
{
    WindowPage page{tab, pageTemplate.controls};
    for (PagePlacement& p : page.controls) {
        // With offset 8, element 2 becomes 10, while -1 must stay the single-control mark.
        if (p.index >= 0)
            p.index += indexOffset;
        p.caption = expandChannelText(p.caption.toUtf8().constData(), channel);
        p.toolTip = expandChannelText(p.toolTip.toUtf8().constData(), channel);
    }
    return page;
}

} // namespace fw
