#include "Public/ComboBox/CPathComboBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "Public/Base/CWidgetProvider.h"

KELO_WIDGET_NS_BEGIN

namespace {

// Only a press on the strip at the right, where the arrow is, opens the
// chooser.
constexpr int kArrowStripWidth = 23;

}  // namespace

CPathComboBox::CPathComboBox(QWidget* parent) : QComboBox(parent) {
    // A page fills the box from its settings and a chooser of several files
    // leaves several: each shown path is named, not only one chosen alone.
    connect(this, &QComboBox::currentTextChanged, this, &CPathComboBox::NamePath);
}

void CPathComboBox::NamePath(const QString& path) {
    if (!path.isEmpty() || toolTip() == m_namedPath) {
        setToolTip(path);
    }
    m_namedPath = path;
}

void CPathComboBox::SetFileMode(int mode) {
    m_fileMode = mode;
    setToolTip(currentText());
}

void CPathComboBox::ClearAll() {
    clear();
    setToolTip(QString());
}

QString CPathComboBox::FilterSuffix(const QString& filter) {
    const int star = filter.indexOf(QLatin1Char('*'));
    if (star < 0) {
        return QString();
    }
    int end = filter.size();
    for (int i = star + 1; i < filter.size(); ++i) {
        if (filter.at(i) == QLatin1Char(' ') || filter.at(i) == QLatin1Char(')')) {
            end = i;
            break;
        }
    }
    const QString suffix = filter.mid(star + 1, end - star - 1);
    // "*.*" takes any name: a wildcard appended would name a file no one
    // chose ("voice.wav.*").
    if (suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?'))) {
        return QString();
    }
    return suffix;
}

void CPathComboBox::SetOnlyEntry(const QString& path) {
    clear();
    addItem(path);
    setToolTip(path);
}

void CPathComboBox::showPopup() {
    using FileChoice = CWidgetProvider::FileChoice;
    const CWidgetProvider& provider = CWidgetProvider::Get();
    QString start = kKeloLibraryBuild ? QStringLiteral(".") : m_directory;
    if (!currentText().isEmpty()) {
        start = currentText();
    }
    const QString proposed = kKeloLibraryBuild ? m_defaultFileName : QString();
    switch (m_fileMode) {
        case SaveFile: {
            const QStringList chosen =
                provider.ChooseFiles(FileChoice::SaveFile, this, m_title, start, m_filter, proposed, {});
            if (chosen.isEmpty()) {
                return;
            }
            QString name = chosen.first();
            const QString suffix = FilterSuffix(m_filter);
            if (!suffix.isEmpty() && !name.endsWith(suffix)) {
                name += suffix;
            }
            SetOnlyEntry(name);
            return;
        }
        case ExistingFile: {
            const QFileDialog::Options options =
                kKeloLibraryBuild ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
            const QStringList chosen =
                provider.ChooseFiles(FileChoice::OpenFile, this, m_title, start, m_filter, QString(), options);
            if (!chosen.isEmpty()) {
                SetOnlyEntry(chosen.first());
            }
            return;
        }
        case Directory: {
            if (m_title.isEmpty()) {
                m_title = tr("Select Directory");
            }
            const QStringList chosen = provider.ChooseFiles(FileChoice::Directory, this, m_title, start, QString(),
                                                            QString(), QFileDialog::ShowDirsOnly);
            if (chosen.isEmpty()) {
                return;
            }
            QString folder = chosen.first();
            if (!folder.endsWith(QLatin1Char('/'))) {
                folder += QLatin1Char('/');
            }
            SetOnlyEntry(folder);
            return;
        }
        case ExistingFiles: {
            const QStringList chosen =
                provider.ChooseFiles(FileChoice::OpenFiles, this, m_title, start, m_filter, QString(), {});
            if (!chosen.isEmpty()) {
                clear();
                addItems(chosen);
            }
            return;
        }
        default:
            return;
    }
}

void CPathComboBox::mousePressEvent(QMouseEvent* event) {
    if (event->pos().x() >= width() - kArrowStripWidth) {
        QComboBox::mousePressEvent(event);
    }
}

void CPathComboBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && lineEdit() != nullptr) {
        return;
    }
    QComboBox::keyPressEvent(event);
}

KELO_WIDGET_NS_END
