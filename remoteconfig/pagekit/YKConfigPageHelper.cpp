#include "YKConfigPageHelper.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVector>
#include <QWidget>

#include "CBaseDlgWithBusiness.h"
#include "CRecordPage.h"
#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "CWarnInfoDlg.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Message/CErrorInfoMgr.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/RefusedKeyTip.h"
#include "XRNetSDK.h"
#include "WindowCloser.h"
#include "YKRemConfigApi.h"

namespace YKConfig {

namespace {

const int kMinDevicePort = 2000;
const int kMaxDevicePort = 65535;
const int kWorkStatusId = 37;
const int kHardDiskId = 39;
const int kPictureId = 8205;
const unsigned kNtsc = 1;
const unsigned kPal = 2;
const int kNtscHeight = 240;
const int kPalHeight = 288;

QString ServiceText(const char* text) { return QCoreApplication::translate("YKConfig::CBusinessInterfaceMgr", text); }

QString WindowText(const char* text) { return QCoreApplication::translate("YKConfig::CDeviceConfig", text); }

// "Get <name> failed." or "Save <name> failed." with the library's last
// error: a bare error code does not say which record the device refused.
void ShowRecordFailure(QWidget* page, const QString& name, bool get) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfoInConfig(
            page, name.isEmpty() ? QCoreApplication::translate("YKConfig::CBusinessInterfaceMgr", "parameters") : name,
            get, true);
    }
}

void Inform(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformation(text, parent);
    }
}

// The video standard word of the channel's picture parameters.
bool ReadVideoFormat(CDevConfigUnify* hub, int channel, unsigned& format) {
    std::unique_ptr<NET_DVR_PICCFG_V40> picture(new (std::nothrow) NET_DVR_PICCFG_V40);
    if (!picture) {
        return false;
    }
    std::memset(picture.get(), 0, sizeof(NET_DVR_PICCFG_V40));
    if (hub->GetConfig(kPictureId, channel, picture.get(), 0) == 0) {
        return false;
    }
    format = picture->dwVideoFormat;
    return true;
}

}  // namespace

void RebootDeviceInConfig(QWidget* parent, CDevConfigUnify* hub, QString question) {
    if (question.isEmpty()) {
        question = WindowText("Save successful. The parameters will take effect after rebooting device, reboot now?");
    }
    if (CWarnInfoDlg::CheckMessageInfo(ServiceText("Information"), question, parent) != 1) {
        return;
    }
    if (hub == nullptr) {
        return;
    }
    if (hub->RebootDevice() == 0) {
        Inform(WindowText("Reboot failed!"), parent);
        return;
    }
    Inform(WindowText("Reboot successful."), parent);
    CloseConfigWindow(hub->GetHandle(), YK_REM_MSGTYPE_DEVICE_REBOOT);
}

QString GetDevicePortTooltipString() { return ServiceText("Port number range from 2000 to 65535."); }

CIntValidator* GetDevicePortRule(QWidget* parent) { return new CIntValidator(kMinDevicePort, kMaxDevicePort, parent); }

bool IsInValidDevicePortRange(int port) { return port >= kMinDevicePort && port <= kMaxDevicePort; }

bool UpdateHardDiskInfo(CDevConfigUnify* hub, QWidget* parent) {
    if (hub == nullptr) {
        return false;
    }
    const int status = hub->GetConfig(kWorkStatusId, nullptr, 1);
    const int disks = hub->GetConfig(kHardDiskId, nullptr, 1);
    if (status != 0 || disks != 0) {
        return true;
    }
    ShowRecordFailure(parent, QCoreApplication::translate("YKConfig::CBusinessInterfaceMgr", "hard disk information"),
                      true);
    return false;
}

void ResizePlayWndByVideoFormat(CDevConfigUnify* hub, int channel, QWidget* widget) {
    if (hub == nullptr || widget == nullptr || channel < 0) {
        return;
    }
    unsigned format = 0;
    int height = kPalHeight;
    if (ReadVideoFormat(hub, channel, format)) {
        if (format == kNtsc) {
            height = kNtscHeight;
        } else if (format != kPal) {
            return;
        }
    }
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}

bool GetVideoFormat(CDevConfigUnify* hub, int channel, unsigned& format) {
    return hub != nullptr && ReadVideoFormat(hub, channel, format);
}

bool LastErrorIsNotSupported() {
    // The network SDK's kind and its "not supported" code.
    constexpr int kSdkKind = 1;
    constexpr int kNotSupported = 23;
    const uint64_t error = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
    return CYKRemErrorCode::KindOf(error) == kSdkKind && CYKRemErrorCode::CodeOf(error) == kNotSupported;
}

QString ReadFailureText(const QString& name) { return FailureTextOf(name, true) + CErrorInfoMgr::GetErrorInfo(); }

QString FailureTextOf(const QString& name, bool get) {
    // The message service's own words, so the texts match its other ones.
    return (get ? CBusinessInterfaceMgr::tr("Get ") : CBusinessInterfaceMgr::tr("Save ")) + name +
           CBusinessInterfaceMgr::tr(" failed") + CBusinessInterfaceMgr::tr(".");
}

void ShowReadFailures(QWidget* page, const QStringList& failures) {
    if (failures.isEmpty()) {
        return;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformation(failures.join(QLatin1Char('\n')), CBusinessInterfaceMgr::tr("Error"), page);
    }
}

namespace {

// What a field showed of the device when its page last showed its records.
const char* const kShownText = "keloShownText";

bool LeftAsShown(const QLineEdit* edit) {
    const QVariant shown = edit->property(kShownText);
    return shown.isValid() && shown.toString() == edit->text();
}

}  // namespace

void MarkFieldsShown(QWidget* page) {
    if (page == nullptr) {
        return;
    }
    if (auto* own = qobject_cast<QLineEdit*>(page)) {
        own->setProperty(kShownText, own->text());
    }
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        edit->setProperty(kShownText, edit->text());
    }
}

QLineEdit* FieldOutOfRange(QWidget* page) {
    if (page == nullptr) {
        return nullptr;
    }
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        const QValidator* rule = edit->validator();
        const bool number = qobject_cast<const QIntValidator*>(rule) != nullptr ||
                            qobject_cast<const QDoubleValidator*>(rule) != nullptr;
        if (!number || edit->text().isEmpty() || edit->isReadOnly() || !edit->isEnabled() || !edit->isVisibleTo(page)) {
            continue;
        }
        // A device may hold what the field's range leaves out (a slot
        // without a device at address 0): left as it was shown, it goes back
        // as the device holds it, and it is no error of the operator's.
        if (LeftAsShown(edit)) {
            continue;
        }
        // The pages read their numbers trimmed.
        QString text = edit->text().trimmed();
        int pos = text.size();
        if (rule->validate(text, pos) != QValidator::Acceptable) {
            return edit;
        }
    }
    return nullptr;
}

namespace {

// Whether the field is the root's own, not one of a page nested in it, which
// saves by rules of its own.
bool OwnField(const QWidget* root, const QWidget* edit) {
    for (const QWidget* w = edit->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (w == root) {
            return true;
        }
        if (qobject_cast<const CBaseDlgWithBusiness*>(w) != nullptr) {
            return false;
        }
    }
    return false;
}

void LetStand(QLineEdit* edit) {
    if (auto* rule = qobject_cast<CIntValidator*>(const_cast<QValidator*>(edit->validator()))) {
        rule->SetOutOfRangeStands(true);
    }
}

// A page may give a field its validator only for the point the operator
// picks, after the visit: the validator the field has when a key reaches it
// is the one that lets the number stand.
class CStandOnKey : public QObject {
public:
    explicit CStandOnKey(QLineEdit* edit) : QObject(edit) { edit->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
                LetStand(edit);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void LetOwnFieldsStand(QWidget* root) {
    static const char* const kWatched = "keloStandsOnKey";
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        if (!OwnField(root, edit)) {
            continue;
        }
        LetStand(edit);
        if (!edit->property(kWatched).toBool()) {
            edit->setProperty(kWatched, true);
            new CStandOnKey(edit);
        }
    }
}

// A page that shows its form by rules of its own, or makes its fields
// later, does so without a call of ours: each showing lets them stand too.
class CStandOnShow : public QObject {
public:
    explicit CStandOnShow(QWidget* root) : QObject(root), m_root(root) { root->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_root && event->type() == QEvent::Show) {
            LetOwnFieldsStand(m_root);
            // A dialog is filled from the device before it is shown. A page
            // inside a window marks its fields as it shows its records: shown
            // again on a switch of tabs it shows what the operator typed, as
            // does a window the system shows again (restored from the task
            // bar).
            if (!event->spontaneous() && m_root->isWindow() && qobject_cast<CRecordPage*>(m_root) == nullptr) {
                MarkFieldsShown(m_root);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_root;
};

}  // namespace

void LetNumbersStand(QWidget* root) {
    if (root == nullptr) {
        return;
    }
    static const char* const kWatched = "keloStandsOnShow";
    if (!root->property(kWatched).toBool()) {
        root->setProperty(kWatched, true);
        new CStandOnShow(root);
    }
    LetOwnFieldsStand(root);
}

bool RefuseNumberOutOfRange(QWidget* page) {
    QLineEdit* field = FieldOutOfRange(page);
    if (field == nullptr) {
        return false;
    }
    RefuseField(page, field, RefusedKeyText(field, QString()), true);
    return true;
}

void RefuseField(QWidget* page, QWidget* field, const QString& message, bool focus) {
    if (field == nullptr) {
        return;
    }
    // Outermost first, so an inner tab is shown inside an outer one.
    QVector<QWidget*> chain;
    for (QWidget* w = field; w != nullptr && w != page; w = w->parentWidget()) {
        chain.prepend(w);
    }
    for (QWidget* w : chain) {
        QWidget* holder = w->parentWidget();
        auto* stack = qobject_cast<QStackedWidget*>(holder);
        if (stack == nullptr || stack->indexOf(w) < 0) {
            continue;
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
            tabs->setCurrentWidget(w);
        } else {
            stack->setCurrentWidget(w);
        }
    }
    if (focus) {
        field->setFocus(Qt::OtherFocusReason);
    }
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), message, nullptr);
}

bool ReadConfigForSave(QWidget* page, CDevConfigUnify* hub, int id, void* record, size_t size, int refresh,
                       const QString& name) {
    if (hub == nullptr) {
        return false;
    }
    std::unique_ptr<char[]> fresh(new (std::nothrow) char[size]);
    if (!fresh) {
        return false;
    }
    std::memset(fresh.get(), 0, size);
    if (hub->GetConfig(id, fresh.get(), refresh) == 0) {
        ShowRecordFailure(page, name, true);
        return false;
    }
    std::memcpy(record, fresh.get(), size);
    return true;
}

bool WriteConfigRecord(QWidget* page, CDevConfigUnify* hub, int id, void* record, bool* sent, const QString& name) {
    if (sent != nullptr) {
        *sent = false;
    }
    if (hub == nullptr || hub->SetConfig(id, record) == 0) {
        return false;
    }
    if (hub->Changed(id) == 0) {
        return true;
    }
    if (hub->UpdateToDevice(id) != 0) {
        if (sent != nullptr) {
            *sent = true;
        }
        return true;
    }
    ShowRecordFailure(page, name, false);
    return false;
}

QPushButton* ConfirmButtonOf(QWidget* page) {
    return page != nullptr ? page->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn")) : nullptr;
}

void ShowDeviceText(QLineEdit* edit, const QString& text) {
    if (edit == nullptr) {
        return;
    }
    const QValidator* rule = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(text);
    edit->setValidator(rule);
    edit->setCursorPosition(0);
}

bool IsSaveKey(const QKeyEvent* event) {
    if (event == nullptr || event->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

}  // namespace YKConfig
