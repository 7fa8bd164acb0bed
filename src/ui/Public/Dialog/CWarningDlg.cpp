#include "Public/Dialog/CWarningDlg.h"

#include "Public/CModalSeam.h"

// What the form's generated header includes, before the form opens in the
// widget namespace (as the dialog frame does).
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <QWidget>

#include <algorithm>

KELO_WIDGET_NS_BEGIN

#include "ui_CWarnDlgClass.h"

namespace {

constexpr int kWarnBoxMinWidth = 302;
constexpr int kWarnBoxMinHeight = 227;
// Space kept between the box and the screen's edges.
constexpr int kWarnScreenMargin = 16;
constexpr QChar kWarnBreak(0x200B);

bool IsWarnSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

// The runs of `line` between the places where a line may break.
QStringList WarnRuns(const QString& line) {
    QStringList runs;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line);
    int start = 0;
    for (int at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) {
        if (at > start) {
            runs.push_back(line.mid(start, at - start));
        }
        start = at;
    }
    if (start < line.size()) {
        runs.push_back(line.mid(start));
    }
    return runs;
}

// Widths as the box's layout rounds them, so a run measured to fit does.
int WarnTextWidth(const QFontMetrics& metrics, const QString& text) {
    return metrics.boundingRect(QRect(0, 0, 1 << 24, 1 << 24), 0, text).width();
}

int WarnRunWidth(const QFontMetrics& metrics, const QString& run) {
    int end = run.size();
    while (end > 0 && run.at(end - 1).isSpace()) {
        --end;
    }
    return WarnTextWidth(metrics, run.left(end));
}

int WarnWidest(const QFontMetrics& metrics, const QString& text, bool runs) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!runs) {
            widest = std::max(widest, WarnTextWidth(metrics, line));
            continue;
        }
        for (const QString& run : WarnRuns(line)) {
            widest = std::max(widest, WarnRunWidth(metrics, run));
        }
    }
    return widest;
}

// A run too wide for the line: breaks after its separators, then, for a
// stretch still too wide, wherever the width ends.
QString WarnBreakRun(const QFontMetrics& metrics, const QString& run, int maxWidth) {
    QString withSeparators;
    for (int i = 0; i < run.size(); ++i) {
        withSeparators += run.at(i);
        if (IsWarnSeparator(run.at(i)) && i + 1 < run.size()) {
            withSeparators += kWarnBreak;
        }
    }
    QString result;
    for (const QString& stretch : withSeparators.split(kWarnBreak)) {
        if (!result.isEmpty()) {
            result += kWarnBreak;
        }
        QString part;
        for (const QChar c : stretch) {
            if (!part.isEmpty() && WarnTextWidth(metrics, part + c) > maxWidth) {
                result += part + kWarnBreak;
                part.clear();
            }
            part += c;
        }
        result += part;
    }
    return result;
}

}  // namespace

CWarningDlg::CWarningDlg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<KeloUiForMac::Ui_CWarnDlgClass>()) {
    // The form is laid on the content frame itself, which keeps its name.
    m_ui->setupUi(GetSetUpUiWidget());
}

CWarningDlg::~CWarningDlg() = default;

void CWarningDlg::SetText(const QString& text) {
    m_text = text;
    m_ui->m_pInfoLabel->setText(text);
}

QString CWarningDlg::BreakableText(const QFontMetrics& metrics, const QString& text, int maxWidth) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString shown;
        for (const QString& run : WarnRuns(line)) {
            shown += WarnRunWidth(metrics, run) > maxWidth ? WarnBreakRun(metrics, run, maxWidth) : run;
        }
        lines.push_back(shown);
    }
    return lines.join(QLatin1Char('\n'));
}

QSize CWarningDlg::WrappedSize(const QFontMetrics& metrics, const QString& text, int width) {
    return metrics.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, text).size();
}

CWarningDlg::SMessageFit CWarningDlg::FitMessage(const QFontMetrics& metrics, const QString& text,
                                                 const QSize& available, const QSize& chrome) {
    const int maxBoxWidth = std::max(available.width() - 2 * kWarnScreenMargin, 1);
    const int maxBoxHeight = std::max(available.height() - 2 * kWarnScreenMargin, 1);
    const int maxTextWidth = std::max(maxBoxWidth - chrome.width(), 1);
    SMessageFit fit;
    fit.shown = BreakableText(metrics, text, maxTextWidth);
    // The box grows with its longest line; only a line the screen cannot
    // hold wraps.
    int width = std::max(std::min(WarnWidest(metrics, fit.shown, false), maxTextWidth), 1);
    QSize laid = WrappedSize(metrics, fit.shown, width);
    fit.scrolls = chrome.height() + laid.height() > maxBoxHeight;
    if (fit.scrolls) {
        // The scroll bar takes its width from the text.
        width = std::max(maxTextWidth - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent), 1);
        laid = WrappedSize(metrics, fit.shown, width);
    }
    fit.text = QSize(width, laid.height());
    fit.visibleHeight = fit.scrolls ? std::max(maxBoxHeight - chrome.height(), 1) : laid.height();
    const int textAreaWidth = fit.scrolls ? maxTextWidth : width;
    fit.box = QSize(std::min(std::max(textAreaWidth + chrome.width(), kWarnBoxMinWidth), maxBoxWidth),
                    std::min(std::max(fit.visibleHeight + chrome.height(), kWarnBoxMinHeight), maxBoxHeight));
    return fit;
}

int CWarningDlg::Run(const QString& title, const QString& text, QWidget* parent, bool question) {
    CWarningDlg dialog(parent);
    dialog.SetTitle(title);
    dialog.SetText(text);
    dialog.SetShowCloseBtn(true);
    dialog.SetBottomVisible(question);
    return CModalSeam::ExecDialog(dialog);
}

int CWarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent) {
    return Run(title, text, parent, false);
}

int CWarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent) {
    return Run(title, text, parent, true);
}

void CWarningDlg::showEvent(QShowEvent* event) {
    CBaseDialog::showEvent(event);
    QLabel* label = m_ui->m_pInfoLabel;
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QWidget* textArea = m_scroll != nullptr ? static_cast<QWidget*>(m_scroll) : label;
    // The box's fixed parts: the frame around a form whose text area has no
    // size. The text shares its row with the icon, so the icon's height is
    // the text's to fill.
    textArea->setFixedSize(0, 0);
    m_ui->gridLayout->activate();
    const QSize form = m_ui->gridLayout->totalMinimumSize();
    SetFixedSizeWithMargin(form.width(), form.height());
    const QSize chrome(width(), height() - m_ui->m_pIconLabel->sizeHint().height());
    const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QSize available = shownOn != nullptr ? shownOn->availableGeometry().size() : QSize(800, 600);
    const SMessageFit fit =
        FitMessage(label->fontMetrics(), m_text.isNull() ? label->text() : m_text, available, chrome);
    label->setText(fit.shown);
    const int height = std::max(fit.text.height(), label->heightForWidth(fit.text.width()));
    if (fit.scrolls && m_scroll == nullptr) {
        m_scroll = new QScrollArea(this);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_ui->gridLayout->removeWidget(label);
        m_scroll->setWidget(label);
        m_ui->gridLayout->addWidget(m_scroll, 0, 1);
    }
    label->setFixedSize(fit.text.width(), height);
    if (m_scroll != nullptr) {
        m_scroll->setFixedSize(fit.box.width() - chrome.width(), fit.visibleHeight);
    }
    setFixedSize(fit.box);
    MoveToScreenCenter();
}

KELO_WIDGET_NS_END
