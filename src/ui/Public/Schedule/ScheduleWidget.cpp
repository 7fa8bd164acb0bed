/*
 * Runs the dialog in which a week's schedule is picked from stored templates or drawn by hand, and
 * in which the templates themselves are edited and renamed. Choosing a radio leads through
 * OnTempChanged, which records the new template, lets InitTempByType set up the buttons and asks
 * the week frame to load it. The radios carry ids counted from zero, while m_currentTemplate and
 * m_appliedTemplate hold m_base plus such an id, so values must be converted when passed between
 * them. m_editMode switches the meaning of the confirm, cancel and close buttons between leaving
 * template editing and ending the dialog. InitSchedule has to run before anything else, since it
 * builds the widgets, fixes m_base and makes the connections the later signals travel over.
 */
#include "Public/Schedule/ScheduleWidget.h"

#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/Schedule/CGraphicsView.h"
#include "Public/Schedule/ScheduleDaySelect.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/Schedule/ScheduleWidgetForm.h"
#include "Public/Validator/CRegExpValidator.h"

KELO_WIDGET_NS_BEGIN

namespace {

const QString kNormalStyle = QStringLiteral("border-image: url(:/images/button/button.png);");
const QString kActiveStyle = QStringLiteral("border-image: url(:/images/button/button_hover.png);");

// Id of the hand-drawn choice. Tests such as m_currentTemplate >= m_base + kCustomId tell it apart
// from the stored templates.
constexpr int kCustomId = ScheduleFrame::kCustomIndex;
// Highest id that has a record in the template manager; ids run from 0, hence the minus one.
constexpr int kLastStoredId = ScheduleFrame::kSlotsPerMode - 1;

// Ties an option flag to the manager index where its templates begin. The template with id n of a
// mode is found at base + n, so id 3 of the tamper mode is 22 + 3 = 25.
struct Mode {
    int option;
    int base;
    int type;  // the one segment type of the mode; 0: chosen by the buttons
};

// Order matters: BaseOf and InitSchedule both take the first entry whose flag is set, so if
// several flags are given the earlier row wins in both places. The bases lie 11 apart and the
// ranges of two modes must not overlap.
const Mode kModes[] = {
    {ScheduleWidget::OptRecord, 0, 0},     {ScheduleWidget::OptMotion, 11, 4}, {ScheduleWidget::OptTamper, 22, 5},
    {ScheduleWidget::OptVideoLoss, 33, 6}, {ScheduleWidget::OptAlarm, 44, 7},  {ScheduleWidget::OptCapture, 55, 0},
};

}  // namespace

ScheduleWidget::ScheduleWidget(Options options, bool holiday, QWidget* parent, bool showOther)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_ScheduleWidgetClass>()),
      m_options(options),
      m_holiday(holiday),
      m_showOther(showOther) {
    InitSchedule(holiday, showOther);
    // Shows the first template. InitSchedule left m_currentTemplate at -1, so even index 0 counts
    // as a change and InitTempByType runs.
    OnTempChanged(0);
    if constexpr (kKeloLibraryBuild) {
        if (holiday) {
            Fix(885, 490);
        } else {
            m_ui->m_pScheduleFrame->setFixedSize(721, 400);
            Fix(885, 475);
        }
    } else {
        if (holiday) {
            Fix(885, 570);
        } else {
            m_ui->m_pScheduleFrame->setFixedSize(721, 400);
            Fix(885, 555);
        }
        // Hidden after InitSchedule, which in this build leaves both buttons alone.
        m_ui->m_pBtnMotion->hide();
        m_ui->m_pBtnAlarm->hide();
    }
}

// Variant without holiday or other events: both flags are passed as false, so the plain week is
// loaded and the Other button stays hidden.
ScheduleWidget::ScheduleWidget(Options options, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_ScheduleWidgetClass>()),
      m_options(options),
      m_holiday(false),
      m_showOther(false) {
    InitSchedule(false, false);
    OnTempChanged(0);
    if constexpr (kKeloLibraryBuild) {
        RemoveMargin();
    } else {
        m_ui->m_pBtnMotion->hide();
        m_ui->m_pBtnAlarm->hide();
    }
    Fix(885, 555);
}

void ScheduleWidget::showEvent(QShowEvent* event) {
    if constexpr (kKeloLibraryBuild) {
        // The type buttons' style sheet makes their hint narrower than the
        // margins they draw their texts within; measured as shown, in the
        // style and font the dialog shows them in. (The program's dialogs
        // fit their texts as they are shown.)
        FitLaidOutButtonsToTheirTexts(GetSetUpUiWidget());
    }
    CBaseDialog::showEvent(event);
}

// The week goes while the dialog is whole; see ~ScheduleFrame.
ScheduleWidget::~ScheduleWidget() { delete m_ui->m_pScheduleFrame; }

void ScheduleWidget::Fix(int width, int height) { setFixedSize(width, height); }

ScheduleFrame* ScheduleWidget::GetScheduleFrame() const { return m_ui->m_pScheduleFrame; }

bool ScheduleWidget::HasThreeFixedTemplates() const { return HasThreeFixedTemplates(m_base); }

// Turns the option flags into the first manager index of the mode; with no known flag set it falls
// back to 0, the same base as recording.
int ScheduleWidget::BaseOf(Options options) {
    for (const Mode& mode : kModes) {
        if ((options & mode.option) != 0) {
            return mode.base;
        }
    }
    return 0;
}

// Finds the label of a choice by its place in the list. The translated text is a fallback: for a
// stored template a non-empty name in the manager replaces it. Modes with three fixed templates
// insert Alarm Template at position 2, which moves the numbered ones down by one, so position 3
// reads Template01 there and Template02 elsewhere.
QString ScheduleWidget::ChoiceText(int base, int position) {
    const bool threeFixed = HasThreeFixedTemplates(base);
    const QStringList texts = {
        tr("Day Template"),
        tr("Business Day"),
        threeFixed ? tr("Alarm Template") : tr("Template01"),
        threeFixed ? tr("Template01") : tr("Template02"),
        threeFixed ? tr("Template02") : tr("Template03"),
        threeFixed ? tr("Template03") : tr("Template04"),
        threeFixed ? tr("Template04") : tr("Template05"),
        threeFixed ? tr("Template05") : tr("Template06"),
        threeFixed ? tr("Template06") : tr("Template07"),
        threeFixed ? tr("Template07") : tr("Template08"),
        threeFixed ? tr("Template08") : tr("Template09"),
        tr("Custom"),
    };
    // value() gives an empty string for a position outside the list, where operator[] would be out
    // of range.
    QString text = texts.value(position);
    if (position >= 0 && position <= kLastStoredId) {
        // The manager can answer with null, in which case the built-in text stands.
        if (const KELO_CORE_NS::CRecordSchedule* schedule =
                ScheduleFrame::TemplateManager().GetRecordSchedule(base + position)) {
            const QString stored = KELO_GUI_NS::ConvertToUnicode(schedule->GetTemplateName().c_str(), false);
            if (!stored.isEmpty()) {
                text = stored;
            }
        }
    }
    return text;
}

// Does the same comparison as CompareRecordParameters, but takes the mode from its arguments
// instead of m_base and m_maxItems.
int ScheduleWidget::CompareWeek(Options options, int maxItems, const ScheduleWeek& week) {
    return CompareWeekAt(BaseOf(options), maxItems, week);
}

QString ScheduleWidget::TemplateText(Options options, int id) {
    // The stored choices carry their position as id; any other id is the
    // custom choice's, as GetTempTextByIndex finds it.
    const int custom = ScheduleFrame::kSlotsPerMode;
    // For example, id 2 looks up position 2, while -1 or an id past the stored ones is mapped to
    // the position of the Custom text.
    return ChoiceText(BaseOf(options), id >= 0 && id <= kLastStoredId ? id : custom);
}

// Ids below this are the fixed templates, which can be neither renamed nor drawn on: 0 to 2 with
// three fixed ones, otherwise 0 and 1. InitTempByType, OnEditTemplate and the name functions all
// rely on this one boundary.
int ScheduleWidget::FirstRenamableId() const { return HasThreeFixedTemplates() ? 3 : 2; }

// Common part of both constructors. It builds the form, derives the mode from m_options, labels
// the choices and connects the signals. It selects no template; the constructors do that
// afterwards through OnTempChanged(0).
void ScheduleWidget::InitSchedule(bool holiday, bool showOther) {
    SetShowCloseBtn(true);
    SetTitle(tr("Templates Select"));
    SetConfirmBtnText(kKeloLibraryBuild ? tr("Save") : tr("OK"));
    // The three buttons are answered by OnConfirm, OnCancleClicked and OnCloseClicked, which may
    // decide to keep the dialog open, for instance when a template name is refused.
    SetOKBtnBehavior(false);
    SetCancleBtnBehavior(false);
    SetCloseBtnBehavior(false);
    m_templateModified = false;
    // -1 is no valid index, so the first OnTempChanged is seen as a change, and
    // ShowAppliedTemplate does nothing until SetRecordParameters has set an applied template.
    m_currentTemplate = -1;
    m_appliedTemplate = -1;
    m_base = 0;
    m_daySelect = nullptr;

    auto& ui = *m_ui;
    ui.setupUi(GetSetUpUiWidget());
    ScheduleFrame* week = ui.m_pScheduleFrame;
    ui.m_pBtnEventCommand->hide();
    if (holiday) {
        week->LoadHoliday();
    }
    ui.m_pBtnOther->setVisible(showOther);
    if constexpr (kKeloLibraryBuild) {
        ui.m_pBtnAlarm->hide();
    }
    // Must come before the loop over the modes, which may already emit SignalTypeChange; without
    // the connection the week would miss the type of a single-type mode.
    connect(this, &ScheduleWidget::SignalTypeChange, week, &ScheduleFrame::SignalTypeChange);

    m_base = BaseOf(m_options);
    for (const Mode& mode : kModes) {
        if ((m_options & mode.option) == 0) {
            continue;
        }
        // A mode with one fixed type announces it here, once. Modes with type 0 leave the choice
        // to the type buttons.
        if (mode.type != 0) {
            emit SignalTypeChange(ScheduleTimeItem::ScheduleItemType(mode.type));
        }
        if (mode.option == OptCapture) {
            ui.m_pBtnContinuous->setText(tr("Schedule Capture"));
            ui.m_pBtnEvent->setText(tr("Event Capture"));
            ui.m_pBtnCommand->hide();
            if constexpr (kKeloLibraryBuild) {
                ui.m_pBtnMotion->hide();
            }
        }
        // Stops at the first matching mode, as BaseOf does, so that the type and button texts
        // belong to the same mode as m_base.
        break;
    }

    const bool threeFixed = HasThreeFixedTemplates();
    // Without the three fixed templates the type buttons are taken away, and the user has no
    // choice of segment type to make.
    if (!threeFixed) {
        for (QAbstractButton* button :
             {static_cast<QAbstractButton*>(ui.m_pBtnContinuous), static_cast<QAbstractButton*>(ui.m_pBtnEvent),
              static_cast<QAbstractButton*>(ui.m_pBtnCommand), static_cast<QAbstractButton*>(ui.m_pBtnEventCommand),
              static_cast<QAbstractButton*>(ui.m_pBtnOther)}) {
            button->hide();
        }
        if constexpr (kKeloLibraryBuild) {
            ui.m_pBtnMotion->hide();
        }
    }

    const QList<CRadioEditComb*> pairs = ui.Pairs();
    for (int position = 0; position < pairs.size(); ++position) {
        CRadioEditComb* pair = pairs[position];
        // Stored choices take their position as id; whatever follows them in the list gets the
        // custom id.
        const int id = position <= kLastStoredId ? position : kCustomId;
        pair->SetShowOption(CRadioEditComb::ShowRadio);
        // Each choice has its own validator, owned by the dialog and freed with it.
        pair->SetValidator(new CRegExpValidator(32, this));
        pair->SetId(id);
        const QString text = ChoiceText(m_base, position);
        pair->SetText(text);
        connect(pair, &CRadioEditComb::SignalSelected, this, &ScheduleWidget::OnTempChanged);
    }

    // Needs m_base to be final, since it tells the week which mode's templates to fetch.
    week->GetAllTemplateData(m_base);

    ui.m_pBtnRemove->setToolTip(tr("Remove"));
    ui.m_pBtnEmpty->setToolTip(tr("Delete All"));
    ui.m_pBtnCopy->setToolTip(tr("Copy to"));

    connect(ui.m_pBtnContinuous, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnContinue);
    connect(ui.m_pBtnEvent, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnEvent);
    connect(ui.m_pBtnCommand, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnCommand);
    connect(ui.m_pBtnEventCommand, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnEventCommand);
    connect(ui.m_pBtnOther, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnOther);
    connect(ui.m_pBtnMotion, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnMotion);
    if constexpr (!kKeloLibraryBuild) {
        connect(ui.m_pBtnAlarm, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnAlarm);
    }
    connect(ui.m_pBtnRemove, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnDelete);
    connect(ui.m_pBtnEmpty, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnEmpty);
    connect(ui.m_pBtnCopy, &QAbstractButton::clicked, this, &ScheduleWidget::OnBtnCopy);
    connect(ui.m_pBtnEditTemp, &QAbstractButton::clicked, this, &ScheduleWidget::OnEditTemplate);
    connect(this, &ScheduleWidget::SaveScheduleTemp, week, &ScheduleFrame::OnSave);
    connect(this, &ScheduleWidget::SignalDeleteSelectItem, week, &ScheduleFrame::SignalDeleteSelectItem);
    connect(this, &ScheduleWidget::LoadTempByType, week, &ScheduleFrame::OnLoadTemp);
    connect(week, &ScheduleFrame::SignalScenceSelected, this, &ScheduleWidget::OnScenceSelected);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &ScheduleWidget::OnConfirm);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &ScheduleWidget::OnCancleClicked);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &ScheduleWidget::OnCloseClicked);

    // The button belongs to the base dialog and is looked up by object name; if no such child
    // exists the focus is simply left as it is.
    if (auto* confirm = findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))) {
        confirm->setFocus();
    }
}

// Switches to the template with id iType, counted from m_base. It serves as the slot of the radios
// and is also called directly, by the constructors, SetRecordParameters and the edit mode
// functions.
void ScheduleWidget::OnTempChanged(int iType) {
    const QList<CRadioEditComb*> pairs = m_ui->Pairs();
    // Only a radio of this dialog may regroup the choices. On a direct call sender() is null or
    // some other object, and the cast or the contains test skips the block; InitTempByType then
    // marks the right choice.
    if (auto* sending = qobject_cast<CRadioEditComb*>(sender()); sending != nullptr && pairs.contains(sending)) {
        for (CRadioEditComb* pair : pairs) {
            pair->SetSelected(pair == sending, m_editMode);
        }
    }
    // Asked before the switch, while the week still holds the template being left. The flag
    // remembers the change, so OnCloseClicked can still offer to save it after several switches.
    if (m_ui->m_pScheduleFrame->CheckForSave()) {
        m_templateModified = true;
    }
    // With base 11 and id 2 the index is 13. Choosing the same template again skips the button
    // setup, which is why callers that change m_editMode call InitTempByType themselves.
    if (m_base + iType != m_currentTemplate) {
        m_currentTemplate = m_base + iType;
        InitTempByType(iType);
    }
    // Sent even if the template is unchanged, so the week reloads its contents in that case too.
    emit LoadTempByType(m_currentTemplate);
}

// Sets buttons, radios and the week to match template id and the current m_editMode. Everything is
// first put into the read-only state, then opened again if the template may be drawn on, so
// nothing carries over from the template shown before.
void ScheduleWidget::InitTempByType(int id) {
    auto& ui = *m_ui;
    ui.m_pScheduleFrame->SetViewsReadOnly(true);
    SetOkBtnEnable((m_options & OptConfirm) != 0);
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(ui.m_pBtnContinuous), static_cast<QAbstractButton*>(ui.m_pBtnEvent),
          static_cast<QAbstractButton*>(ui.m_pBtnCommand), static_cast<QAbstractButton*>(ui.m_pBtnEventCommand),
          static_cast<QAbstractButton*>(ui.m_pBtnOther), static_cast<QAbstractButton*>(ui.m_pBtnEmpty),
          static_cast<QAbstractButton*>(ui.m_pBtnRemove), static_cast<QAbstractButton*>(ui.m_pBtnCopy),
          static_cast<QAbstractButton*>(ui.m_pBtnAlarm), static_cast<QAbstractButton*>(ui.m_pBtnMotion)}) {
        button->setEnabled(false);
    }
    if constexpr (!kKeloLibraryBuild) {
        for (QWidget* button : {static_cast<QWidget*>(ui.m_pBtnContinuous), static_cast<QWidget*>(ui.m_pBtnCommand),
                                static_cast<QWidget*>(ui.m_pBtnEvent), static_cast<QWidget*>(ui.m_pBtnEventCommand)}) {
            button->setStyleSheet(kNormalStyle);
        }
    }
    m_editable = false;
    // Makes the radios agree with id also when the change did not come from a click on one of
    // them.
    for (CRadioEditComb* pair : ui.Pairs()) {
        pair->SetSelected(pair->GetId() == id, false);
    }
    ui.m_pBtnEditTemp->show();

    // While editing templates, everything from the first renamable id up to the custom one can be
    // drawn on. Otherwise only the custom choice can. The edit button remains visible just for the
    // stored, renamable templates in selection mode: with three fixed templates id 2 hides it and
    // id 5 shows it.
    const int firstDrawable = FirstRenamableId();
    if (m_editMode) {
        ui.m_pBtnEditTemp->hide();
        m_editable = id >= firstDrawable && id <= kCustomId;
    } else if (id == kCustomId) {
        m_editable = true;
        ui.m_pBtnEditTemp->hide();
    } else if (id < firstDrawable) {
        ui.m_pBtnEditTemp->hide();
    }

    // Remove and Copy are left disabled here; OnScenceSelected enables them once something is
    // selected in the week.
    if (m_editable) {
        for (QAbstractButton* button :
             {static_cast<QAbstractButton*>(ui.m_pBtnContinuous), static_cast<QAbstractButton*>(ui.m_pBtnEvent),
              static_cast<QAbstractButton*>(ui.m_pBtnCommand), static_cast<QAbstractButton*>(ui.m_pBtnEventCommand),
              static_cast<QAbstractButton*>(ui.m_pBtnOther), static_cast<QAbstractButton*>(ui.m_pBtnEmpty)}) {
            button->setEnabled(true);
        }
        ui.m_pScheduleFrame->SetViewsReadOnly(false);
        ui.m_pBtnMotion->setEnabled(true);
        if constexpr (!kKeloLibraryBuild) {
            ui.m_pBtnAlarm->setEnabled(true);
            QWidget* active = nullptr;
            // m_selectType outlives a change of template, so the button of the last chosen type is
            // lit again after the reset above. A type without a button in this list lights none.
            switch (m_selectType) {
                case ScheduleTimeItem::TypeContinuous:
                    active = ui.m_pBtnContinuous;
                    break;
                case ScheduleTimeItem::TypeEvent:
                    active = ui.m_pBtnEvent;
                    break;
                case ScheduleTimeItem::TypeCommand:
                    active = ui.m_pBtnCommand;
                    break;
                case ScheduleTimeItem::TypeMotion:
                    active = ui.m_pBtnMotion;
                    break;
                case ScheduleTimeItem::TypeAlarm:
                    active = ui.m_pBtnAlarm;
                    break;
                case ScheduleTimeItem::TypeEventCommand:
                    active = ui.m_pBtnEventCommand;
                    break;
                default:
                    break;
            }
            if (active != nullptr) {
                active->setStyleSheet(kActiveStyle);
            }
        }
    }
    ui.m_pScheduleFrame->SetEnableEdit(m_editable);
}

// Follows the selection in the week. In a read-only template m_editable is false and a selection
// enables neither button.
void ScheduleWidget::OnScenceSelected(bool bSel) {
    m_ui->m_pBtnRemove->setEnabled(bSel && m_editable);
    m_ui->m_pBtnCopy->setEnabled(bSel && m_editable && (m_currentTemplate >= m_base + kCustomId || m_editMode));
}

// Makes type the one that is drawn from now on and remembers it for InitTempByType. The program
// build also lights the active button and resets the listed ones; the library build leaves the
// styles alone, so its callers can pass an empty list.
void ScheduleWidget::Highlight(int type, QAbstractButton* active, std::initializer_list<QAbstractButton*> normal) {
    emit SignalTypeChange(ScheduleTimeItem::ScheduleItemType(type));
    m_selectType = type;
    if constexpr (!kKeloLibraryBuild) {
        active->setStyleSheet(kActiveStyle);
        for (QAbstractButton* button : normal) {
            button->setStyleSheet(kNormalStyle);
        }
    }
}

void ScheduleWidget::OnBtnContinue() {
    Highlight(ScheduleTimeItem::TypeContinuous, m_ui->m_pBtnContinuous,
              {m_ui->m_pBtnCommand, m_ui->m_pBtnEvent, m_ui->m_pBtnEventCommand});
}

void ScheduleWidget::OnBtnEvent() {
    Highlight(ScheduleTimeItem::TypeEvent, m_ui->m_pBtnEvent,
              {m_ui->m_pBtnContinuous, m_ui->m_pBtnCommand, m_ui->m_pBtnEventCommand});
}

void ScheduleWidget::OnBtnCommand() {
    Highlight(ScheduleTimeItem::TypeCommand, m_ui->m_pBtnCommand,
              {m_ui->m_pBtnContinuous, m_ui->m_pBtnEvent, m_ui->m_pBtnEventCommand});
}

void ScheduleWidget::OnBtnEventCommand() {
    Highlight(ScheduleTimeItem::TypeEventCommand, m_ui->m_pBtnEventCommand,
              {m_ui->m_pBtnContinuous, m_ui->m_pBtnCommand, m_ui->m_pBtnEvent});
}

void ScheduleWidget::OnBtnOther() {
    if constexpr (kKeloLibraryBuild) {
        Highlight(ScheduleTimeItem::TypeOther, m_ui->m_pBtnOther, {});
    } else {
        // Other draws its type but leaves the lit button as it is.
        emit SignalTypeChange(ScheduleTimeItem::TypeOther);
    }
}

void ScheduleWidget::OnBtnMotion() {
    // The same button stands for different types in the two builds: TypeVca in the library,
    // TypeMotion in the program.
    if constexpr (kKeloLibraryBuild) {
        Highlight(ScheduleTimeItem::TypeVca, m_ui->m_pBtnMotion, {});
    } else {
        Highlight(ScheduleTimeItem::TypeMotion, m_ui->m_pBtnMotion, {m_ui->m_pBtnContinuous, m_ui->m_pBtnAlarm});
    }
}

void ScheduleWidget::OnBtnAlarm() {
    Highlight(ScheduleTimeItem::TypeAlarm, m_ui->m_pBtnAlarm, {m_ui->m_pBtnContinuous, m_ui->m_pBtnMotion});
}

void ScheduleWidget::OnBtnDelete() {
    emit SignalDeleteSelectItem();
    update();
}

void ScheduleWidget::OnBtnEmpty() {
    m_ui->m_pScheduleFrame->Clear();
    update();
}

void ScheduleWidget::OnBtnCopy() {
    // Created on first use and then kept, so the connection is made once and a repeated copy does
    // not reach OnCheckdDay twice.
    if (m_daySelect == nullptr) {
        m_daySelect = new ScheduleDaySelect(this, m_holiday);
        connect(m_daySelect, &ScheduleDaySelect::CheckedDay, m_ui->m_pScheduleFrame, &ScheduleFrame::OnCheckdDay);
    }
    QPushButton* copy = m_ui->m_pBtnCopy;
    // Opens the day list at the top right corner of the button: for a button 60 pixels wide, at
    // its local point (59, 0) converted to screen coordinates.
    m_daySelect->move(copy->mapToGlobal(QPoint(copy->width() - 1, 0)));
    m_daySelect->show();
}

// Returns null if no choice is marked, so callers have to test the result.
CRadioEditComb* ScheduleWidget::SelectedPair() const {
    for (CRadioEditComb* pair : m_ui->Pairs()) {
        if (pair->IsSelected()) {
            return pair;
        }
    }
    return nullptr;
}

// Enters template editing. The names are copied first, because SaveTemplateName,
// CancleTemplateEdit and TemplateNameModified compare against them.
void ScheduleWidget::OnEditTemplate() {
    m_editMode = true;
    m_ui->m_pBtnEditTemp->hide();
    m_pairTexts.clear();
    const int firstRenamable = FirstRenamableId();
    for (CRadioEditComb* pair : m_ui->Pairs()) {
        // Every choice is recorded, renamable or not, so that m_pairTexts and Pairs() share the
        // same positions.
        m_pairTexts << pair->GetText();
        const bool renamable = pair->GetId() >= firstRenamable && pair->GetId() <= kLastStoredId;
        pair->SetShowOption(renamable ? CRadioEditComb::ShowEdit : CRadioEditComb::ShowLabel);
    }
    if (CRadioEditComb* selected = SelectedPair()) {
        selected->SetSelected(true, true);
        // Called directly because the index has not changed and OnTempChanged would skip it; the
        // buttons depend on m_editMode, which has. OnTempChanged then reloads the week.
        InitTempByType(selected->GetId());
        OnTempChanged(selected->GetId());
    }
    SetTitle(tr("Templates Edit"));
    SetConfirmBtnText(tr("Save"));
}

// Checks the edited names and writes them to the template manager. Checking is finished before the
// first write, so a refused name leaves the stored names untouched. Returns true when nothing was
// changed, false with a tooltip at the offending choice otherwise.
bool ScheduleWidget::SaveTemplateName() {
    QStringList names = m_pairTexts;
    const QList<CRadioEditComb*> pairs = m_ui->Pairs();
    bool changed = false;
    for (int position = 0; position < pairs.size() && position < m_pairTexts.size(); ++position) {
        const QString text = pairs[position]->GetText();
        if (text == m_pairTexts[position]) {
            continue;
        }
        // A name of blanks alone counts as empty, but an accepted name is kept with its spaces as
        // typed.
        if (text.trimmed().isEmpty()) {
            pairs[position]->ShowTooltip(tr("Template name cannot be empty."));
            return false;
        }
        // Against the names as they were too: a name given up by another
        // choice in the same edit is still taken.
        if (names.contains(text, Qt::CaseSensitive)) {
            pairs[position]->ShowTooltip(tr("Template name already exist."));
            return false;
        }
        // Lets later choices be checked against this new name: if two templates are both renamed
        // to Night, the first passes and the second is refused.
        names[position] = text;
        changed = true;
    }
    if (!changed) {
        return true;
    }
    const int firstRenamable = FirstRenamableId();
    for (int position = 0; position < pairs.size() && position < m_pairTexts.size(); ++position) {
        const int id = pairs[position]->GetId();
        if (id < firstRenamable || id > kLastStoredId || pairs[position]->GetText() == m_pairTexts[position]) {
            continue;
        }
        if (KELO_CORE_NS::CRecordSchedule* schedule = ScheduleFrame::TemplateManager().GetRecordSchedule(m_base + id)) {
            schedule->SetTemplateName(KELO_GUI_NS::ConvertFromUnicodeQString(pairs[position]->GetText(), false));
        }
    }
    return true;
}

// Leaves template editing by the reverse of OnEditTemplate. m_editMode must be cleared before
// InitTempByType, which decides by it what can be drawn on.
void ScheduleWidget::ReturnToSelectionMode() {
    SetTitle(tr("Templates Select"));
    SetConfirmBtnText(kKeloLibraryBuild ? tr("Save") : tr("OK"));
    m_ui->m_pBtnEditTemp->show();
    m_editMode = false;
    for (CRadioEditComb* pair : m_ui->Pairs()) {
        pair->SetShowOption(CRadioEditComb::ShowRadio);
    }
    if (CRadioEditComb* selected = SelectedPair()) {
        selected->SetSelected(true, false);
        InitTempByType(selected->GetId());
        OnTempChanged(selected->GetId());
    }
    // Comes last, as OnTempChanged above may set the flag again.
    m_templateModified = false;
}

// Drops the edits: the week fetches the mode's templates anew from m_base, and the renamed choices
// get back the texts recorded by OnEditTemplate.
void ScheduleWidget::CancleTemplateEdit() {
    m_ui->m_pScheduleFrame->GetAllTemplateData(m_base);
    const QList<CRadioEditComb*> pairs = m_ui->Pairs();
    const int firstRenamable = FirstRenamableId();
    for (int position = 0; position < pairs.size() && position < m_pairTexts.size(); ++position) {
        const int id = pairs[position]->GetId();
        if (id >= firstRenamable && id <= kLastStoredId && pairs[position]->GetText() != m_pairTexts[position]) {
            pairs[position]->SetText(m_pairTexts[position]);
        }
    }
}

bool ScheduleWidget::TemplateNameModified() const {
    const QList<CRadioEditComb*> pairs = m_ui->Pairs();
    for (int position = 0; position < pairs.size() && position < m_pairTexts.size(); ++position) {
        if (pairs[position]->GetText() != m_pairTexts[position]) {
            return true;
        }
    }
    return false;
}

// Goes back to the template last set through SetRecordParameters. The stored index is turned into
// an id first, so 13 with base 11 selects id 2.
void ScheduleWidget::ShowAppliedTemplate() {
    if (m_appliedTemplate >= 0) {
        OnTempChanged(m_appliedTemplate - m_base);
    }
}

// In edit mode confirming saves the templates and returns to selection, with the dialog left open;
// a refused name keeps the user in edit mode. In selection mode it saves and accepts.
void ScheduleWidget::OnConfirm() {
    if (m_editMode) {
        m_ui->m_pScheduleFrame->CheckForSave();
        if (SaveTemplateName()) {
            // Sent after SaveTemplateName has put the new names into the manager, so names and
            // drawn periods are saved together. The argument is true for template editing and
            // false for a plain choice.
            emit SaveScheduleTemp(true);
            ReturnToSelectionMode();
        }
        return;
    }
    if (m_currentTemplate >= m_base + kCustomId) {
        m_ui->m_pScheduleFrame->CheckForSave();
    }
    emit SaveScheduleTemp(false);
    accept();
}

// Cancelling while editing only gives up the edits and returns to selection; a second cancel then
// rejects the dialog.
void ScheduleWidget::OnCancleClicked() {
    if (m_editMode) {
        CancleTemplateEdit();
        ReturnToSelectionMode();
        return;
    }
    if (m_appliedTemplate != m_currentTemplate) {
        ShowAppliedTemplate();
    }
    reject();
}

void ScheduleWidget::OnCloseClicked() {
    const QString title = tr("Information");
    const QString saveQuestion = tr("Schedule template was modified, do you want to save now?");
    const QString changeQuestion = tr("Do you want to change template?");
    ScheduleFrame* week = m_ui->m_pScheduleFrame;
    if (m_editMode) {
        const bool namesModified = TemplateNameModified();
        // CheckForSave stands first so that it is called regardless of the two flags. The last
        // flag covers changes made in templates that were left before closing.
        if (week->CheckForSave() || namesModified || m_templateModified) {
            if (CWarningDlg::CheckMessageInfo(title, saveQuestion, this) == 1) {
                // A refused name stops the closing, so the user can correct it with the edits
                // still in place.
                if (namesModified && !SaveTemplateName()) {
                    return;
                }
                emit SaveScheduleTemp(true);
            } else {
                CancleTemplateEdit();
                ShowAppliedTemplate();
            }
        } else if (m_appliedTemplate != m_currentTemplate) {
            if (CWarningDlg::CheckMessageInfo(title, changeQuestion, this) != 1) {
                ShowAppliedTemplate();
            }
        }
        accept();
        return;
    }
    // Agreeing to the change accepts at once. Declining brings back the applied template, which
    // also updates m_currentTemplate, and the custom test below then judges that template.
    if (m_appliedTemplate != m_currentTemplate) {
        if (CWarningDlg::CheckMessageInfo(title, changeQuestion, this) == 1) {
            accept();
            return;
        }
        ShowAppliedTemplate();
    }
    if (m_currentTemplate >= m_base + kCustomId && (week->CheckForSave() || m_templateModified)) {
        if (CWarningDlg::CheckMessageInfo(title, saveQuestion, this) != 1) {
            // Declining to save makes the week load the custom template again in place of the
            // modified drawing before the dialog closes.
            week->LoadCustomTemp();
        }
    }
    accept();
}

// Takes over a week from the caller: if it equals a stored template that one is selected,
// otherwise it becomes the custom choice. Either way the result is kept as the applied template
// that cancel and close return to.
void ScheduleWidget::SetRecordParameters(const ScheduleWeek& week) {
    const int match = CompareRecordParameters(week);
    if (match == -1) {
        // The week has to receive the periods before OnTempChanged, which asks it to load the
        // custom template.
        m_ui->m_pScheduleFrame->SetRecordParameters(week);
        m_appliedTemplate = m_base + kCustomId;
        OnTempChanged(kCustomId);
    } else {
        m_appliedTemplate = match;
        OnTempChanged(match - m_base);
    }
}

int ScheduleWidget::CompareRecordParameters(const ScheduleWeek& week) {
    return CompareWeekAt(m_base, m_maxItems, week);
}

// Looks for a stored template equal to week among those starting at base. The result is a manager
// index that includes base, or -1 if none matches.
int ScheduleWidget::CompareWeekAt(int base, int maxItems, const ScheduleWeek& week) {
    KELO_CORE_NS::RecordingWeek days;
    for (auto day = week.constBegin(); day != week.constEnd(); ++day) {
        std::vector<KELO_CORE_NS::CRecordingTime> periods;
        for (const ScheduleData& segment : day.value()) {
            // A segment that starts and stops at the same time covers nothing and would only spoil
            // the match.
            if (segment.timeStart != segment.timeStop) {
                periods.push_back(ScheduleFrame::ToRecordingTime(segment));
            }
        }
        // Days without periods are added as empty lists, so the following days keep their places.
        days.push_back(periods);
    }
    // The default limit is passed on as 0, other limits as they are.
    const int compared = maxItems == kDefaultMaxItems ? 0 : maxItems;
    const unsigned int match =
        ScheduleFrame::TemplateManager().MathRecordSchedule(days, base, ScheduleFrame::kSlotsPerMode, compared);
    // The manager reports a miss with its own unsigned constant, translated here into the -1 that
    // SetRecordParameters tests for.
    return match == KELO_CORE_NS::CRecordScheduleMgr::kNoMatch ? -1 : int(match);
}

ScheduleWeek ScheduleWidget::GetRecordParameters() const { return m_ui->m_pScheduleFrame->GetRecordParameters(); }

QString ScheduleWidget::GetTempText() const {
    const CRadioEditComb* selected = SelectedPair();
    return selected != nullptr ? selected->GetText() : QString();
}

// An id that no choice carries yields the text of the custom choice, in line with TemplateText.
QString ScheduleWidget::GetTempTextByIndex(int id) const {
    for (CRadioEditComb* pair : m_ui->Pairs()) {
        if (pair->GetId() == id) {
            return pair->GetText();
        }
    }
    return m_ui->pCustomFrame->GetText();
}

// The limit is needed twice: here for comparing weeks and in the frame that holds the segments.
void ScheduleWidget::SetMaxItemNum(int count) {
    m_maxItems = count;
    m_ui->m_pScheduleFrame->SetMaxItemNum(count);
}

void ScheduleWidget::SetPCNVRMode() {
    auto& ui = *m_ui;
    if constexpr (kKeloLibraryBuild) {
        ui.m_pBtnMotion->hide();
    } else {
        // Brings back the Event button, which InitSchedule may have hidden, so this has to be
        // called after construction.
        ui.m_pBtnEvent->show();
        ui.m_pBtnMotion->hide();
        ui.m_pBtnAlarm->hide();
    }
    ui.m_pBtnCommand->hide();
    ui.m_pBtnEventCommand->hide();
    ui.m_pBtnOther->hide();
}

void ScheduleWidget::SetNoneNVRMode() {
    m_ui->m_pBtnMotion->hide();
    m_ui->m_pBtnAlarm->hide();
}

KELO_WIDGET_NS_END
