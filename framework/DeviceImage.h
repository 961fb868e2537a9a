#pragma once
#include <QLabel>
#include <QWidget>

namespace fw {

// A fixed-size picture of the device, with a tool tip wherever the pointer
// rests on it. Each plug-in names it after its device and fixes its own size.
class DeviceImage : public QWidget {
    Q_OBJECT
public:
    // Sizes in twips.
    DeviceImage(const QString& name, int widthTwips, int heightTwips, const QString& toolTip,
                const QString& caption, QWidget* parent = nullptr);

    int widthTwips() const { return m_widthTwips; }
    int heightTwips() const { return m_heightTwips; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_widthTwips;
    int m_heightTwips;
    QString m_caption;
    QWidget* m_picture;   // Picture1
    QLabel* m_label;      // lab_LON_Modulinfo: transparent, covers the control
};

} // namespace fw
