#pragma once
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

namespace fw {

// The small dialog a person gets when starting the program without a switch:
// register the plug-in, or deregister it in one of three modes. Every button
// ends the program after its work; so does closing the dialog.
class fRegisterPlugIn final : public QDialog {
    Q_OBJECT
public:
    static fRegisterPlugIn* loaded();
    static fRegisterPlugIn& load();

    QPushButton* bRegister() const { return m_register; }
    QGroupBox* Frame1() const { return m_frame; }
    QPushButton* bDeregister() const { return m_deregister; }
    QComboBox* cmbDeregMode() const { return m_mode; }
    QPushButton* bExit() const { return m_exit; }

    void bRegister_Click();
    void bDeregister_Click();
    void bExit_Click();

    // Esc is the Exit button.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    fRegisterPlugIn();
    ~fRegisterPlugIn() override;
    // Unloads the dialog, which ends the program.
    void unload();

    QPushButton* m_register;
    QGroupBox* m_frame;
    QPushButton* m_deregister;
    QComboBox* m_mode;
    QPushButton* m_exit;
    bool m_unloading = false;
};

} // namespace fw
