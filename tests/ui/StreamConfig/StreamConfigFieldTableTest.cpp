// Every number and text field of the camera settings view's pages, typed
// into key by key as the operator would: one past each bound, far out of
// range, emptied and given letters, then saved. What a save sends is what
// the field showed (the camera shown again shows it so), or nothing is sent
// and the view says why once; a key the field refuses names its range at the
// field. Each page is visited once, its fields taken one after the other.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"
#include "StreamConfigViewFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace streamfieldtable {
namespace {

using kelotest::StreamConfigViewFixture;

struct SPageRow {
    const char* name;
    const char* button;
    const char* save;
};

// clang-format off
const SPageRow kPages[] = {
    {"Quality",    "btnQuality",    "m_pbtnQalitySave"},
    {"Schedule",   "btnShedule",    "m_pbtnScheduleSave"},
    {"Display",    "btnOSD",        "m_pbtnDisplaySave"},
    {"Motion",     "btnMotion",     "m_pbtnMotionSave"},
    {"Tampering",  "btnCover",      "m_pbtnCoverSave"},
    {"Video Loss", "btnVideoLoss",  "m_pbtnVideoLossSave"},
    {"PTZ",        "btnPTZ",        "m_pbtnPTZSave"},
    {"Connection", "btnConnection", "m_pbtnConnectionSave"},
};
// clang-format on

// Whether 0 is a value of a number field, so that its page reads an empty
// text as 0.
bool TakesZero(const QLineEdit& edit) {
    if (const auto* rule = qobject_cast<const QIntValidator*>(edit.validator())) {
        return rule->bottom() <= 0 && rule->top() >= 0;
    }
    if (const auto* rule = qobject_cast<const QDoubleValidator*>(edit.validator())) {
        return rule->bottom() <= 0 && rule->top() >= 0;
    }
    return false;
}

// The fields the operator types into on the page shown: shown, enabled,
// editable, and no spin box's or combo box's own.
std::vector<QString> TypedFields(QWidget* view) {
    std::vector<QString> names;
    for (QLineEdit* edit : view->findChildren<QLineEdit*>()) {
        QWidget* holder = edit->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(holder) != nullptr || qobject_cast<QComboBox*>(holder) != nullptr) {
            continue;
        }
        if (!edit->isVisibleTo(view) || !edit->isEnabled() || edit->isReadOnly() || edit->objectName().isEmpty()) {
            continue;
        }
        names.push_back(edit->objectName());
    }
    return names;
}

// The texts typed into a field: past each bound, far out, empty, letters.
std::vector<QString> CasesOf(const QLineEdit& edit) {
    if (const auto* rule = qobject_cast<const QIntValidator*>(edit.validator())) {
        std::vector<QString> cases;
        if (rule->bottom() > -1000000) {
            cases.push_back(QString::number(static_cast<qlonglong>(rule->bottom()) - 1));
        }
        cases.push_back(QString::number(static_cast<qlonglong>(rule->top()) + 1));
        cases.push_back(QStringLiteral("9999999999"));
        cases.push_back(QString());
        cases.push_back(edit.text() + QStringLiteral("x"));
        return cases;
    }
    int limit = edit.maxLength() < 32767 ? edit.maxLength() : 0;
    if (const auto* rule = qobject_cast<const CRegExpValidator*>(edit.validator())) {
        limit = rule->MaxLength() > 0 ? rule->MaxLength() : limit;
    }
    std::vector<QString> cases;
    if (limit > 0) {
        cases.push_back(QString(limit + 1, QLatin1Char('9')));
    }
    cases.push_back(QString(300, QLatin1Char('9')));
    cases.push_back(QString());
    cases.push_back(QStringLiteral("abc"));
    return cases;
}

// Replaces the field's text key by key, as typing does; the number of keys
// the field refused.
int TypeInto(QLineEdit* edit, const QString& text) {
    int refused = 0;
    const QMetaObject::Connection counting =
        QObject::connect(edit, &QLineEdit::inputRejected, edit, [&refused] { ++refused; });
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &erase);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
    QObject::disconnect(counting);
    return refused;
}

bool IsNumber(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// The camera's records sent by the last save.
size_t Writes() {
    const std::vector<simctl::CallRecord> log = simctl::CallLog();
    return static_cast<size_t>(std::count_if(log.begin(), log.end(), [](const simctl::CallRecord& call) {
        return call.function.rfind("NET_DVR_Set", 0) == 0 && call.function != "NET_DVR_SetPlayerBufNumber";
    }));
}

// The view's dialogs that hold fields, by the page and button that open
// them and the page's Save that sends what they took.
struct SDialogRow {
    const char* name;
    const char* page;
    const char* opener;
    const char* save;
};

// clang-format off
const SDialogRow kDialogs[] = {
    {"Advanced main stream", "btnQuality", "m_pBtnAdvMainStreamCfg", "m_pbtnQalitySave"},
    {"Advanced sub stream",  "btnQuality", "m_pBtnAdvSubStreamCfg",  "m_pbtnQalitySave"},
    {"Advanced record",      "btnShedule", "m_pBtnAdvanced",         "m_pbtnScheduleSave"},
};
// clang-format on

class StreamConfigFieldTableTest : public StreamConfigViewFixture {
protected:
    // Opens the dialog by its button and runs `inside` on it while it is
    // shown; its answer is the dialog's. False when the button opened none.
    bool InDialog(CStreamConfig* view, const SDialogRow& row, const std::function<int(QDialog&)>& inside) {
        auto* opener = view->findChild<QAbstractButton*>(QLatin1String(row.opener));
        if (opener == nullptr || !opener->isVisibleTo(view) || !opener->isEnabled()) {
            return false;
        }
        bool ran = false;
        m_onDialog = [&](QDialog& dialog) {
            ran = true;
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            const int answer = inside(dialog);
            dialog.hide();
            return answer;
        };
        opener->click();
        QCoreApplication::processEvents();
        m_onDialog = nullptr;
        return ran;
    }

    // What the view told since the last call: its toasts and its boxes.
    size_t Told() {
        const size_t told = m_toasts->Take().size() + m_questions.size();
        m_questions.clear();
        return told;
    }

    // The page shown again from the camera: the camera left for the other
    // one and chosen back, the page turned to.
    QLineEdit* ShownAgain(CStreamConfig* view, const SPageRow& page, const QString& name) {
        view->ChangeToStream(m_second);
        view->ChangeToStream(m_live);
        if (auto* button = view->findChild<QAbstractButton*>(QLatin1String(page.button))) {
            button->click();
        }
        QCoreApplication::processEvents();
        Told();
        return view->findChild<QLineEdit*>(name);
    }
};

TEST_F(StreamConfigFieldTableTest, WhatAFieldShowsIsWhatTheViewSaves) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    view->show();
    QApplication::setActiveWindow(view->window());
    size_t fields = 0;
    std::vector<std::string> faults;
    for (const SPageRow& page : kPages) {
        auto* pageButton = view->findChild<QAbstractButton*>(QLatin1String(page.button));
        if (pageButton == nullptr || !pageButton->isVisibleTo(view) || !pageButton->isEnabled()) {
            continue;
        }
        pageButton->click();
        QCoreApplication::processEvents();
        Told();
        for (const QString& name : TypedFields(view)) {
            QLineEdit* field = view->findChild<QLineEdit*>(name);
            ++fields;
            for (const QString& typed : CasesOf(*field)) {
                auto fault = [&](const std::string& text) {
                    faults.push_back(std::string(page.name) + " " + name.toStdString() + " typed \"" +
                                     typed.toStdString() + "\": " + text);
                };
                QLineEdit* edit = view->findChild<QLineEdit*>(name);
                if (edit == nullptr || !edit->isVisibleTo(view) || !edit->isEnabled()) {
                    break;
                }
                CToolTip::HideTipImmediately();
                const int refused = TypeInto(edit, typed);
                const QString held = edit->text();
                const bool number = qobject_cast<const QIntValidator*>(edit->validator()) != nullptr;
                if (refused > 0 && number && (!CToolTip::isVisible() || CToolTip::text().isEmpty())) {
                    fault("a key was refused without a word");
                }
                CToolTip::HideTipImmediately();
                auto* save = view->findChild<QAbstractButton*>(QLatin1String(page.save));
                if (save == nullptr || !save->isVisibleTo(view) || !save->isEnabled()) {
                    continue;
                }
                Told();
                simctl::ClearCallLog();
                save->click();
                QCoreApplication::processEvents();
                const size_t writes = Writes();
                const bool tip = CToolTip::isVisible();
                const size_t told = Told();
                CToolTip::HideTipImmediately();
                if (writes == 0 && (tip || told > 0)) {
                    if (told + (tip ? 1 : 0) != 1) {
                        fault("the refusal spoke " + std::to_string(told + (tip ? 1 : 0)) + " times");
                    }
                    continue;
                }
                QLineEdit* again = ShownAgain(view, page, name);
                const QString now = again != nullptr ? again->text() : QString();
                const bool zero = IsNumber(now) && now.toDouble() == 0 && held.isEmpty() && TakesZero(*edit);
                if (now != held && !zero) {
                    fault("the field showed \"" + held.toStdString() + "\" and the camera keeps \"" +
                          now.toStdString() + "\"");
                }
            }
        }
    }
    // A dialog's fields: typed and confirmed in it, then the page saved;
    // what the dialog shows again for the camera shown again is what it
    // showed, or it refused once and the page sent nothing.
    for (const SDialogRow& row : kDialogs) {
        auto* pageButton = view->findChild<QAbstractButton*>(QLatin1String(row.page));
        if (pageButton == nullptr || !pageButton->isVisibleTo(view) || !pageButton->isEnabled()) {
            continue;
        }
        pageButton->click();
        QCoreApplication::processEvents();
        Told();
        std::vector<QString> names;
        std::vector<std::vector<QString>> cases;
        const bool opened = InDialog(view, row, [&](QDialog& dialog) {
            names = TypedFields(&dialog);
            for (const QString& name : names) {
                cases.push_back(CasesOf(*dialog.findChild<QLineEdit*>(name)));
            }
            return 0;
        });
        EXPECT_TRUE(opened) << row.name;
        for (size_t i = 0; i < names.size(); ++i) {
            const QString& name = names[i];
            ++fields;
            for (const QString& typed : cases[i]) {
                auto fault = [&](const std::string& text) {
                    faults.push_back(std::string(row.name) + " " + name.toStdString() + " typed \"" +
                                     typed.toStdString() + "\": " + text);
                };
                QString held;
                bool zeroTaken = false;
                int answer = 0;
                size_t refusals = 0;
                InDialog(view, row, [&](QDialog& dialog) {
                    QLineEdit* edit = dialog.findChild<QLineEdit*>(name);
                    if (edit == nullptr || !edit->isVisibleTo(&dialog) || !edit->isEnabled()) {
                        return 0;
                    }
                    CToolTip::HideTipImmediately();
                    const int refused = TypeInto(edit, typed);
                    held = edit->text();
                    zeroTaken = TakesZero(*edit);
                    if (refused > 0 && qobject_cast<const QIntValidator*>(edit->validator()) != nullptr &&
                        (!CToolTip::isVisible() || CToolTip::text().isEmpty())) {
                        fault("a key was refused without a word");
                    }
                    CToolTip::HideTipImmediately();
                    Told();
                    if (auto* confirm = dialog.findChild<QAbstractButton*>(QStringLiteral("m_pConfirmBtn"))) {
                        confirm->click();
                    }
                    refusals = Told() + (CToolTip::isVisible() ? 1 : 0);
                    CToolTip::HideTipImmediately();
                    answer = dialog.result();
                    return answer;
                });
                if (answer != QDialog::Accepted) {
                    if (refusals != 1) {
                        fault("the dialog kept its form and spoke " + std::to_string(refusals) + " times");
                    }
                    continue;
                }
                auto* save = view->findChild<QAbstractButton*>(QLatin1String(row.save));
                if (save == nullptr || !save->isVisibleTo(view) || !save->isEnabled()) {
                    continue;
                }
                simctl::ClearCallLog();
                save->click();
                QCoreApplication::processEvents();
                const size_t writes = Writes();
                const size_t told = Told() + (CToolTip::isVisible() ? 1 : 0);
                CToolTip::HideTipImmediately();
                if (writes == 0 && told > 0) {
                    if (told != 1) {
                        fault("the refusal spoke " + std::to_string(told) + " times");
                    }
                    continue;
                }
                view->ChangeToStream(m_second);
                view->ChangeToStream(m_live);
                view->findChild<QAbstractButton*>(QLatin1String(row.page))->click();
                QCoreApplication::processEvents();
                Told();
                QString now;
                InDialog(view, row, [&](QDialog& dialog) {
                    if (QLineEdit* edit = dialog.findChild<QLineEdit*>(name)) {
                        now = edit->text();
                    }
                    return 0;
                });
                const bool zero = IsNumber(now) && now.toDouble() == 0 && held.isEmpty() && zeroTaken;
                if (now != held && !zero) {
                    fault("the dialog showed \"" + held.toStdString() + "\" and the camera keeps \"" +
                          now.toStdString() + "\"");
                }
            }
        }
    }
    CToolTip::HideTipImmediately();
    EXPECT_GE(fields, 1u);
    std::string joined;
    for (const std::string& fault : faults) {
        joined += "\n  " + fault;
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << joined;
}

// The camera image dialog saves through its own Apply, and the view keeps
// its opener hidden on every camera: the table opens it by the view's slot
// that button would call. Each text is typed in one run of the dialog and
// applied there; a run opened afresh shows what the camera took.
TEST_F(StreamConfigFieldTableTest, WhatACameraImageFieldShowsIsWhatItsApplySaves) {
    // The recorder offers the dialog once it answers the image parameters
    // capability; its camera takes a custom exposure time.
    simctl::SetAbilityAnswer("dvr", 9,
                             "<CAMERAPARA version=\"2.0\"><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber>"
                             "<BrightnessLevel><Min>0</Min><Max>100</Max><Default>50</Default></BrightnessLevel>"
                             "<Exposure><exposureUSERSET><Min>10</Min><Max>40000</Max></exposureUSERSET></Exposure>"
                             "</ChannelEntry></ChannelList></CAMERAPARA>");
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    view->show();
    auto* opener = view->findChild<QAbstractButton*>(QStringLiteral("m_pBtnCCDParam"));
    ASSERT_NE(nullptr, opener);
    EXPECT_FALSE(opener->isVisibleTo(view));
    Told();
    // Runs `inside` on the dialog, its custom exposure time chosen where
    // the camera offers one, so that its field is shown.
    auto inDialog = [&](const std::function<void(QDialog&)>& inside) {
        bool ran = false;
        m_onDialog = [&](QDialog& dialog) {
            ran = true;
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            if (auto* times = dialog.findChild<QComboBox*>(QStringLiteral("m_pComboBoxExposureTime"))) {
                const int custom = times->findData(0);
                if (custom >= 0) {
                    times->setCurrentIndex(custom);
                }
            }
            inside(dialog);
            dialog.hide();
            return 0;
        };
        view->OnBtnCCDParamClick();
        QCoreApplication::processEvents();
        m_onDialog = nullptr;
        return ran;
    };
    std::vector<QString> names;
    std::vector<std::vector<QString>> cases;
    ASSERT_TRUE(inDialog([&](QDialog& dialog) {
        names = TypedFields(&dialog);
        for (const QString& name : names) {
            cases.push_back(CasesOf(*dialog.findChild<QLineEdit*>(name)));
        }
    })) << "the camera offers no image parameters";
    ASSERT_FALSE(names.empty()) << "the camera offers no custom exposure time";
    std::vector<std::string> faults;
    for (size_t i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        for (const QString& typed : cases[i]) {
            auto fault = [&](const std::string& text) {
                faults.push_back(name.toStdString() + " typed \"" + typed.toStdString() + "\": " + text);
            };
            QString held;
            bool zeroTaken = false;
            size_t writes = 0;
            size_t told = 0;
            inDialog([&](QDialog& dialog) {
                QLineEdit* edit = dialog.findChild<QLineEdit*>(name);
                if (edit == nullptr || !edit->isVisibleTo(&dialog) || !edit->isEnabled()) {
                    fault("the field is not shown");
                    return;
                }
                CToolTip::HideTipImmediately();
                const int refused = TypeInto(edit, typed);
                held = edit->text();
                zeroTaken = TakesZero(*edit);
                if (refused > 0 && qobject_cast<const QIntValidator*>(edit->validator()) != nullptr &&
                    (!CToolTip::isVisible() || CToolTip::text().isEmpty())) {
                    fault("a key was refused without a word");
                }
                CToolTip::HideTipImmediately();
                Told();
                simctl::ClearCallLog();
                if (auto* apply = dialog.findChild<QAbstractButton*>(QStringLiteral("m_pBtnSave"))) {
                    apply->click();
                }
                QCoreApplication::processEvents();
                writes = Writes();
                told = Told() + (CToolTip::isVisible() ? 1 : 0);
                CToolTip::HideTipImmediately();
            });
            if (writes == 0 && told > 0) {
                if (told != 1) {
                    fault("the refusal spoke " + std::to_string(told) + " times");
                }
                continue;
            }
            QString now;
            inDialog([&](QDialog& dialog) {
                if (QLineEdit* edit = dialog.findChild<QLineEdit*>(name)) {
                    now = edit->text();
                }
            });
            const bool zero = IsNumber(now) && now.toDouble() == 0 && held.isEmpty() && zeroTaken;
            if (now != held && !zero) {
                fault("the dialog showed \"" + held.toStdString() + "\" and the camera keeps \"" + now.toStdString() +
                      "\"");
            }
        }
    }
    CToolTip::HideTipImmediately();
    std::string joined;
    for (const std::string& fault : faults) {
        joined += "\n  " + fault;
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << joined;
}

}  // namespace
}  // namespace streamfieldtable
