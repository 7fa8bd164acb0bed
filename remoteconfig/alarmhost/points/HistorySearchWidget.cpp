#include "points/HistorySearchWidget.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTextStream>

#include "CDevConfigUnify.h"
#include "CFileDialog.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "Zul.h"
#include "common/AlarmHostPageHelper.h"
#include "integrated/HistorySearchThread.h"
#include "points/HistorySearchRules.h"
#include "ui_HistorySearch.h"

namespace YKConfig {

namespace {

template <class Option>
void FillList(QComboBox* box, const std::vector<Option>& options) {
    box->clear();
    for (const Option& option : options) {
        box->addItem(option.text, option.value);
    }
}

void FillNumbers(QComboBox* box, const MinMaxAttributeElement& range) {
    box->clear();
    if (!range.m_bCapable || range.m_nMax < range.m_nMin) {
        box->setEnabled(false);
        return;
    }
    for (unsigned int number = range.m_nMin; number <= range.m_nMax; ++number) {
        box->addItem(QString::number(number), static_cast<int>(number));
    }
}

int CurrentValue(const QComboBox* box) { return box->currentIndex() < 0 ? 0 : box->currentData().toInt(); }

QDate Today() { return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())).date(); }

}  // namespace

HistorySearchWidget::HistorySearchWidget(QWidget* parent)
    : CContextPage(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_HistorySearch>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->btnSearch, &QPushButton::clicked, this, &HistorySearchWidget::OnSearch);
    connect(m_ui->btnExport, &QPushButton::clicked, this, &HistorySearchWidget::ExportTxt);
    connect(m_ui->combMainType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HistorySearchWidget::OnMajorTypeChanged);
    connect(m_ui->combSubType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HistorySearchWidget::OnMinorTypeChanged);
    connect(m_ui->combChannelType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HistorySearchWidget::OnChannelTypeChanged);
    m_ui->treeResult->SetHeaderLabels({tr("Index"), tr("Time"), tr("Channel Type"), tr("Channel No."), tr("Slot No."),
                                       tr("Variable No."), tr("Point No."), tr("Data")});
}

HistorySearchWidget::~HistorySearchWidget() = default;

bool HistorySearchWidget::ShowWnd() {
    InitUI();
    return true;
}

QString HistorySearchWidget::ChannelType(int type) { return HistorySearchRules::ChannelType(type); }

QString HistorySearchWidget::ChannelNumer(int number) { return HistorySearchRules::ChannelNumber(number); }

void HistorySearchWidget::InitUI() {
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    for (QDateTimeEdit* edit : {m_ui->dateStartTime, m_ui->dateEndTime}) {
        edit->setLocale(QLocale::system());
        edit->setDisplayFormat(format);
    }
    m_ui->treeResult->Clear();
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    const AlarmSearchCondition& search = hub->GetAlarmHostAbility().SearchHistoryData.SearchCondition;

    const struct {
        QWidget* label;
        QComboBox* list;
        const OptElement& tokens;
        std::vector<SHistoryOption> (*options)(const std::vector<std::string>&);
    } lists[] = {
        {m_ui->labelMainType, m_ui->combMainType, search.majorType, &HistorySearchRules::MainTypeOptions},
        {m_ui->labelSubType, m_ui->combSubType, search.minorType, &HistorySearchRules::SubTypeOptions},
    };
    for (const auto& list : lists) {
        const bool present = list.tokens.m_bCapable;
        list.label->setVisible(present);
        list.list->setVisible(present);
        if (present) {
            FillList(list.list, list.options(list.tokens.m_options));
        }
    }

    const QDate today = Today();
    m_ui->labelStartTime->setVisible(search.startTime);
    m_ui->dateStartTime->setVisible(search.startTime);
    if (search.startTime) {
        m_ui->dateStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    }
    m_ui->labelEndTime->setVisible(search.stopTime);
    m_ui->dateEndTime->setVisible(search.stopTime);
    if (search.stopTime) {
        m_ui->dateEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    }

    const bool channels = search.chanType.m_bCapable;
    m_ui->labelChannelType->setVisible(channels);
    m_ui->combChannelType->setVisible(channels);
    if (channels) {
        FillList(m_ui->combChannelType, HistorySearchRules::ChannelTypeOptions(search.chanType.m_options));
    }
    m_ui->combChannelNo->setEnabled(false);
    m_ui->combSlotNo->setEnabled(false);

    const bool variables = search.variableNo.m_bCapable;
    m_ui->labelVariableNo->setVisible(variables);
    m_ui->combVariableNo->setVisible(variables);
    if (variables) {
        FillNumbers(m_ui->combVariableNo, search.variableNo);
    }

    const bool points = search.pointNo.m_bCapable;
    m_ui->labelPointNo->setVisible(points);
    m_ui->editPointNo->setVisible(points);
    if (points) {
        const QValidator* old = m_ui->editPointNo->validator();
        m_ui->editPointNo->setValidator(
            new CIntValidator(static_cast<int>(search.pointNo.m_nMin), static_cast<int>(search.pointNo.m_nMax), this));
        delete old;
        m_ui->editPointNo->setToolTip(QString::asprintf("%d~%d", static_cast<int>(search.pointNo.m_nMin),
                                                        static_cast<int>(search.pointNo.m_nMax)));
    }
    LetNumbersStand(this);
    // Filling the lists ran their handlers before every list was ready.
    OnMajorTypeChanged(m_ui->combMainType->currentIndex());
}

void HistorySearchWidget::OnMajorTypeChanged(int index) {
    if (index < 0) {
        return;
    }
    const int type = m_ui->combMainType->itemData(index).toInt();
    QWidget* const typed[] = {m_ui->combSubType, m_ui->combChannelType, m_ui->combChannelNo,
                              m_ui->combSlotNo,  m_ui->combVariableNo,  m_ui->editPointNo};
    switch (type) {
        case 1:
        case 2:
            for (QWidget* field : typed) {
                field->setEnabled(false);
            }
            m_ui->dateStartTime->setEnabled(type == 2);
            m_ui->dateEndTime->setEnabled(type == 2);
            break;
        case 3:
            m_ui->combSubType->setEnabled(true);
            m_ui->dateStartTime->setEnabled(false);
            m_ui->dateEndTime->setEnabled(false);
            m_ui->combChannelType->setEnabled(false);
            m_ui->combSubType->setCurrentIndex(0);
            OnMinorTypeChanged(m_ui->combSubType->currentIndex());
            break;
        case 4:
            m_ui->combSubType->setEnabled(true);
            m_ui->dateStartTime->setEnabled(true);
            m_ui->dateEndTime->setEnabled(true);
            m_ui->combChannelType->setEnabled(false);
            OnMinorTypeChanged(m_ui->combSubType->currentIndex());
            break;
        default:
            break;
    }
}

void HistorySearchWidget::OnMinorTypeChanged(int index) {
    if (index < 0 || !Counts(m_ui->combSubType)) {
        return;
    }
    const int type = m_ui->combSubType->itemData(index).toInt();
    if (type == 2) {
        for (QWidget* field : {static_cast<QWidget*>(m_ui->combChannelType), static_cast<QWidget*>(m_ui->combChannelNo),
                               static_cast<QWidget*>(m_ui->combSlotNo), static_cast<QWidget*>(m_ui->combVariableNo)}) {
            field->setEnabled(true);
        }
        m_ui->editPointNo->setEnabled(false);
        m_ui->combChannelType->setCurrentIndex(0);
        OnChannelTypeChanged(m_ui->combChannelType->currentIndex());
    } else if (type == 1) {
        for (QWidget* field : {static_cast<QWidget*>(m_ui->combChannelType), static_cast<QWidget*>(m_ui->combChannelNo),
                               static_cast<QWidget*>(m_ui->combSlotNo), static_cast<QWidget*>(m_ui->combVariableNo)}) {
            field->setEnabled(false);
        }
        m_ui->editPointNo->setEnabled(true);
    }
}

void HistorySearchWidget::OnChannelTypeChanged(int index) {
    CDevConfigUnify* hub = Context().Hub();
    if (index < 0 || hub == nullptr) {
        return;
    }
    const AlarmSearchCondition& search = hub->GetAlarmHostAbility().SearchHistoryData.SearchCondition;
    const int type = m_ui->combChannelType->itemData(index).toInt();
    if (type == 1) {
        m_ui->combChannelNo->setEnabled(true);
        m_ui->combSlotNo->setEnabled(false);
        FillNumbers(m_ui->combChannelNo, search.sensorChan);
    } else if (type == 2) {
        m_ui->combChannelNo->setEnabled(true);
        m_ui->combSlotNo->setEnabled(true);
        FillNumbers(m_ui->combChannelNo, search.RS485Chan.chanNo);
        FillNumbers(m_ui->combSlotNo, search.RS485Chan.subChanNo);
    }
}

bool HistorySearchWidget::Counts(const QWidget* field) const {
    return field->isVisibleTo(this) && field->isEnabledTo(this);
}

void HistorySearchWidget::ShowFailure() { Context().ShowLastErrorOf(this, HistorySearchRules::SettingName(), false); }

void HistorySearchWidget::OnSearch() {
    if (RefuseNumberOutOfRange(this)) {
        return;
    }
    SHistoryForm form;
    form.mainType = {Counts(m_ui->combMainType), CurrentValue(m_ui->combMainType)};
    form.subType = {Counts(m_ui->combSubType), CurrentValue(m_ui->combSubType)};
    form.startActive = Counts(m_ui->dateStartTime);
    form.start = m_ui->dateStartTime->dateTime();
    form.endActive = Counts(m_ui->dateEndTime);
    form.end = m_ui->dateEndTime->dateTime();
    form.channelType = {Counts(m_ui->combChannelType), CurrentValue(m_ui->combChannelType)};
    form.channel = {Counts(m_ui->combChannelNo), CurrentValue(m_ui->combChannelNo)};
    form.slot = {Counts(m_ui->combSlotNo), CurrentValue(m_ui->combSlotNo)};
    form.variable = {Counts(m_ui->combVariableNo), CurrentValue(m_ui->combVariableNo)};
    form.pointActive = Counts(m_ui->editPointNo);
    form.point = m_ui->editPointNo->text();

    HistorySearchThread worker;
    // A child of the page while it runs, so whoever holds the page finds it.
    worker.setParent(this);
    worker.SetCondition(Context().Hub(), HistorySearchRules::Condition(form));
    worker.SetServices(&Context().Services());
    if (!worker.Prepare()) {
        ShowFailure();
        return;
    }
    m_ui->treeResult->Clear();
    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Please wait..."), false);
    // The window's close ends the search and its busy dialog; the worker
    // lives in this call only, so the seat stops nothing after it.
    m_searchSeat.SetStop([&worker, &busy] {
        worker.OnStop();
        busy.reject();
        worker.wait();
    });
    m_searchSeat.Rearm();
    m_searchSeat.Join(Context().Hub() != nullptr ? Context().Hub()->Workers() : nullptr);
    connect(
        &worker, QOverload<const NET_DVR_HISTORY_DATA&>::of(&HistorySearchThread::signalItem), this,
        [this](const NET_DVR_HISTORY_DATA& record) {
            if (!m_searchSeat.StoppedWithWindow()) {
                OnAddOneItem(record);
            }
        },
        Qt::QueuedConnection);
    connect(&busy, &ChaseDialog::SignalCancel, &worker, &HistorySearchThread::OnStop, Qt::DirectConnection);
    connect(&worker, &HistorySearchThread::signalFailed, &busy, &ChaseDialog::SetStopChase, Qt::QueuedConnection);
    connect(&worker, &HistorySearchThread::signalSuccess, &busy, &QDialog::accept, Qt::QueuedConnection);
    worker.start(QThread::InheritPriority);
    CModalSeam::ExecDialog(busy);
    worker.wait();
    m_searchSeat.SetStop({});
    if (m_searchSeat.StoppedWithWindow()) {
        return;
    }
    // Told once the worker is through, with the error its fetch met: the
    // GUI thread's own last error names some call of its own, so a failure
    // that met none (the panel's own end of a search) is told without one.
    if (worker.Failed()) {
        const QString name = HistorySearchRules::SettingName();
        if (worker.AdoptFailure() && !Context().LastErrorTextOf(this, name, false).isEmpty()) {
            OnFailed();
        } else {
            Context().Inform(this, FailureTextOf(name, false), tr("Error"));
        }
    }
}

void HistorySearchWidget::OnAddOneItem(const NET_DVR_HISTORY_DATA& record) {
    CTableView* table = m_ui->treeResult;
    const int row = table->AddBottomLevelItem();
    const QStringList cells = HistorySearchRules::Cells(record, row);
    for (int column = 0; column < cells.size(); ++column) {
        table->SetText(row, column, cells.at(column));
    }
}

void HistorySearchWidget::OnFailed() { ShowFailure(); }

void HistorySearchWidget::ExportTxt() {
    CTableView* table = m_ui->treeResult;
    QList<QStringList> rows;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < HistorySearchRules::kCells; ++column) {
            cells << table->GetText(row, column);
        }
        rows << cells;
    }
    if (rows.isEmpty()) {
        return;
    }
    const QString folder = CFileDialog::getExistingDirectory(this, QString(), QString(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) {
        return;
    }
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime()));
    QFile file(HistorySearchRules::ExportPath(folder, now));
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    if (written) {
        QTextStream stream(&file);
        for (const QStringList& cells : rows) {
            stream << HistorySearchRules::ExportLine(cells);
        }
        stream.flush();
        // A full disk or a folder gone meanwhile shows only in the stream's
        // or the file's state, never in the open.
        written = stream.status() == QTextStream::Ok && file.flush() && file.error() == QFileDevice::NoError;
        file.close();
        written = written && file.error() == QFileDevice::NoError;
    }
    Context().Inform(this, written ? tr("Import data success.") : tr("Open file failed."));
}

}  // namespace YKConfig
