#pragma once
#include <QLabel>

namespace fw {

// A label that shows its text as the layouts expect: from its top-left
// corner, word-wrapped, with carriage returns drawn as nothing. Texts built
// with CR LF or LF CR line ends thus break each line once and start every
// line at the left edge; text() keeps the exact text that was set.
class TextLabel final : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(const QString& text, QWidget* parent = nullptr);

    // The text as drawn.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fw
