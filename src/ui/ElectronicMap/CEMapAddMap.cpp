/*
 * Takes a map's name and picture file from the user and accepts the dialog once both have passed
 * its checks. The constructor routes the base dialog's OK signal to ClickedOKBtn, and the Return,
 * Enter and Select keys call the same slot, so both ways run the same checks. They go from cheap
 * to costly, name, path, existence, then loading the picture, and the first one that fails returns
 * without accepting.
 */
#include "ElectronicMap/CEMapAddMap.h"

#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QPixmap>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"

// What the form's generated header includes.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVariant>

#include "Public/ComboBox/CPathComboBox.h"
#include "Public/LineEdit/CValidateLineEdit.h"
#include "ui_CEMapInputInfo.h"

namespace {
constexpr int kAddMapNameBytes = 64;
}  // namespace

CEMapAddMap::CEMapAddMap(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<KeloUiForMac::Ui_CEMapInputInfo>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    auto* validator = new CRegExpValidator(kAddMapNameBytes, m_ui->m_pEditName);
    m_ui->m_pEditName->setValidator(validator);
    m_ui->m_pComboPath->SetFileMode(1);
    m_ui->m_pComboPath->SetPathTitle(tr("Open Image File"));
    m_ui->m_pComboPath->SetFilter(tr("Image Files (*.png *.jpg *.bmp)"));

    SetTitle(tr("Map Information"));
    SetShowCloseBtn(true);
    resize(400, 300);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapAddMap::ClickedOKBtn);
    m_ui->m_pEditName->setFocus();
}

CEMapAddMap::~CEMapAddMap() = default;

void CEMapAddMap::SetMapName(QString name) { m_ui->m_pEditName->setText(name); }

void CEMapAddMap::SetMapFilePath(QString path) {
    // Cleared first, so the box holds this one path instead of gaining an entry with each call.
    m_ui->m_pComboPath->clear();
    m_ui->m_pComboPath->addItem(path);
}

QString CEMapAddMap::GetMapName() const { return m_ui->m_pEditName->text().trimmed(); }

QString CEMapAddMap::GetMapFilePath() const { return m_ui->m_pComboPath->currentText(); }

void CEMapAddMap::ClickedOKBtn() {
    // The name is trimmed before the test, so one made of spaces alone, such as "   ", counts as
    // empty.
    if (GetMapName().isEmpty()) {
        CToolTip::showText(m_ui->m_pEditName->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."),
                           m_ui->m_pEditName);
        return;
    }
    const QString path = GetMapFilePath();
    if (path.isEmpty()) {
        CToolTip::showText(m_ui->m_pComboPath->mapToGlobal(QPoint(0, 0)), tr("File path cannot be empty."),
                           m_ui->m_pComboPath);
        return;
    }
    if (!QFile::exists(path)) {
        CToolTip::showText(m_ui->m_pComboPath->mapToGlobal(QPoint(0, 0)), tr("This file is not exist."),
                           m_ui->m_pComboPath);
        return;
    }
    // The format from the file's content, whatever its name says.
    QPixmap picture;
    // The loaded picture is dropped at the end of the slot; it is loaded to prove that the file
    // can be shown as a map before its path is handed on.
    if (!picture.load(path, QImageReader::imageFormat(path).constData())) {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
            notices->ShowInformationAtScreenRightBottom(tr("Load map file failed."), nullptr, false);
        }
        return;
    }
    accept();
}

// The confirming keys are not passed on to the base dialog, so one key press runs the checks once.
// Any other key keeps the base's handling.
void CEMapAddMap::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            ClickedOKBtn();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}
