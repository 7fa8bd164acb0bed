#include "Public/Dialog/SnapShotDialog.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QSpacerItem>

#include "Public/Base/CWidgetProvider.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/GuiUtility.h"

KELO_WIDGET_NS_BEGIN

SnapShotDialog::SnapShotDialog(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* form = new QWidget;
    auto* grid = new QGridLayout(form);
    m_pathBox = new CPathComboBox(form);
    m_pathBox->setMinimumWidth(280);
    m_pathBox->SetFileMode(CPathComboBox::ExistingFile);
    m_pathBox->SetPathTitle(tr("Select File"));
    m_pathBox->SetFilter(tr("Image Files(*.png *.jpg *jpeg *.bmp)"));
    grid->addWidget(m_pathBox, 0, 0);
    grid->addItem(new QSpacerItem(305, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    m_imageLabel = new QLabel(form);
    m_imageLabel->setObjectName(QStringLiteral("pImageLabel"));
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_imageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_imageLabel->setAcceptDrops(true);
    grid->addWidget(m_imageLabel, 1, 0, 1, 2);
    SetContentWnd(form);

    resize(800, 600);
    SetTitle(tr("Snapshot"));
    SetShowCloseBtn(true);
    setWindowFlags(windowFlags() | (kKeloLibraryBuild ? Qt::Popup : Qt::Tool));
    setAcceptDrops(true);
    connect(m_pathBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { OnComboBoxChanged(m_pathBox->itemText(index)); });
}

QSize SnapShotDialog::ShownSize(const QSize& picture, const QSize& label) {
    return QSize(qMin(picture.width(), label.width()), qMin(picture.height(), label.height()));
}

void SnapShotDialog::SetSnapFile(const QString& path) {
    m_pathBox->clear();
    m_pathBox->addItem(path);
}

void SnapShotDialog::OnComboBoxChanged(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    QImage picture;
    if (!picture.load(path)) {
        return;
    }
    const QSize size = ShownSize(picture.size(), m_imageLabel->size());
    m_imageLabel->setPixmap(QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    if constexpr (!kKeloLibraryBuild) {
        CWidgetProvider::Get().WriteSnapshotLog(tr("Preview Snapshot File"));
    }
}

bool SnapShotDialog::event(QEvent* event) {
    if (event->type() == QEvent::DragEnter && !kKeloLibraryBuild) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (!KELO_GUI_NS::GetDragFiles(enter->mimeData()).isEmpty()) {
            enter->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if constexpr (!kKeloLibraryBuild) {
            for (const QString& path : KELO_GUI_NS::GetDragFiles(drop->mimeData())) {
                SetSnapFile(path);
            }
            drop->acceptProposedAction();
        }
        // The library takes no files from outside; the drop ends here.
        return true;
    }
    return CBaseDialog::event(event);
}

KELO_WIDGET_NS_END
