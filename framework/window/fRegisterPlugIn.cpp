/*
 * Shows a small fixed-size dialog whose buttons register or deregister the plug-in and then end
 * the program. One dialog is current at a time: load makes it on first use and keeps it in a
 * static pointer, which unload empties. The button handlers, Esc and the window's close button
 * lead to unload, which hides the dialog, leaves its deletion to the event loop and calls
 * EndPlugIn.
 */
#include "framework/window/fRegisterPlugIn.h"

#include "common/Twips.h"
#include "framework/ActiveProfile.h"
#include "framework/registration/PluginRegistration.h"
#include "framework/startup/DeregisterPlugIn.h"
#include "framework/window/Centre.h"
#include "framework/window/DialogFont.h"
#include "framework/window/fMain.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace fw {

namespace {
// Handed out by reference, so that load, unload and the destructor can change the pointer itself.
fRegisterPlugIn*& theDialog()
{
    static fRegisterPlugIn* dialog = nullptr;
    return dialog;
}
} // namespace

fRegisterPlugIn::fRegisterPlugIn()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("fRegisterPlugIn"));
    // The device window's font: the twips layout was made for its widths.
    setFont(dialogFont());
    setFixedSize(lns::twipsToPixels(3090), lns::twipsToPixels(3435));

    m_register = new QPushButton(QStringLiteral("&Register Plug-in"), this);
    m_register->setObjectName(QStringLiteral("bRegister"));
    m_register->setGeometry(lns::twipsRect(720, 360, 1692, 492));
    m_register->setAutoDefault(false);

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setGeometry(lns::twipsRect(480, 960, 2175, 1455));

    m_deregister = new QPushButton(QStringLiteral("&Deregister Plug-in"), m_frame);
    m_deregister->setObjectName(QStringLiteral("bDeregister"));
    m_deregister->setGeometry(lns::twipsRect(240, 240, 1692, 492));
    m_deregister->setAutoDefault(false);

    m_mode = new QComboBox(m_frame);
    m_mode->setObjectName(QStringLiteral("cmbDeregMode"));
    m_mode->setGeometry(lns::twipsRect(240, 960, 1695, 315));

    m_exit = new QPushButton(QStringLiteral("&Exit"), this);
    m_exit->setObjectName(QStringLiteral("bExit"));
    m_exit->setGeometry(lns::twipsRect(720, 2640, 1692, 492));
    m_exit->setAutoDefault(false);

    connect(m_register, &QPushButton::clicked, this, &fRegisterPlugIn::bRegister_Click);
    connect(m_deregister, &QPushButton::clicked, this, &fRegisterPlugIn::bDeregister_Click);
    connect(m_exit, &QPushButton::clicked, this, &fRegisterPlugIn::bExit_Click);

    // Form_Load
    setWindowTitle(profileConstants().pluginName);
    m_mode->clear();
    m_mode->addItems({QStringLiteral("Minimal Mode"), QStringLiteral("Complete Mode"), QStringLiteral("Exhaustive Mode")});
    m_mode->setCurrentIndex(1);
    centreOnScreen(this);
}

fRegisterPlugIn::~fRegisterPlugIn()
{
    // The deletion runs later than unload, and load may have stored a new dialog by then; only
    // this dialog's own entry may be cleared.
    if (theDialog() == this)
        theDialog() = nullptr;
}

fRegisterPlugIn* fRegisterPlugIn::loaded()
{
    return theDialog();
}

fRegisterPlugIn& fRegisterPlugIn::load()
{
    if (!theDialog())
        theDialog() = new fRegisterPlugIn();
    return *theDialog();
}

void fRegisterPlugIn::bRegister_Click()
{
    RegisterPlugIn(true);
    unload();
}

void fRegisterPlugIn::bDeregister_Click()
{
    m_mode->setEnabled(false);
    m_register->setEnabled(false);
    m_deregister->setEnabled(false);
    m_exit->setEnabled(false);
    // The greyed controls have to be drawn now, because this handler does not return to the event
    // loop before the work is done.
    repaint();
    QCoreApplication::processEvents();
    // The list index counts from 0 and the mode from -1: Minimal passes -1, Complete 0 and
    // Exhaustive 1.
    DeregisterPlugIn(m_mode->currentIndex() - 1, true);
    m_mode->setEnabled(true);
    m_deregister->setEnabled(true);
    m_register->setEnabled(true);
    m_exit->setEnabled(true);
    unload();
}

void fRegisterPlugIn::bExit_Click()
{
    unload();
}

void fRegisterPlugIn::reject()
{
    bExit_Click();
}

void fRegisterPlugIn::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}

void fRegisterPlugIn::unload()
{
    // Several routes lead here, and a close event may follow a button; the flag lets EndPlugIn run
    // once for this dialog.
    if (m_unloading)
        return;
    m_unloading = true;
    hide();
    theDialog() = nullptr;
    // unload runs inside a slot or event handler of this same object, so deleting it at once would
    // pull it away under its callers.
    deleteLater();
    // Form_Unload: the program ends whichever way the dialog went.
    fMain::instance().EndPlugIn();
}

} // namespace fw
