#include "Public/Table/CTableDelegate.h"

#include "Public/DateTimeEdit/CDateEdit.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/TableItemRoles.h"
#include "Public/Validator/CRegExpValidator.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>

KELO_WIDGET_NS_BEGIN

namespace {

bool IsSet(const QModelIndex& index, int role) { return index.data(role).isValid(); }

QString DateText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

constexpr int kCheckDrawnBeyondMeasure = 8;

}  // namespace

CTableDelegate::CTableDelegate(CTableView* view) : QStyledItemDelegate(view), m_view(view) {
    connect(this, &CTableDelegate::SignalComboBoxTextChanged, view, &CTableView::SignalComboBoxTextChanged);
    connect(this, &CTableDelegate::SignalEditingFinished, view, &CTableView::SignalEditingFinished);
}

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
}

QSize CTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The style sheet draws a cell's check box wider than the style measures
    // it, which elided the text of a cell given just its measured width.
    if (index.data(Qt::CheckStateRole).isValid()) {
        size.rwidth() += kCheckDrawnBeyondMeasure;
    }
    return size;
}

QWidget* CTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    if (!index.isValid()) {
        return nullptr;
    }
    if (IsSet(index, TableRole::ComboChoices)) {
        auto* combo = new QComboBox(parent);
        if constexpr (!kKeloLibraryBuild) {
            QList<CUserDataInterface> choices = index.data(TableRole::ComboChoices).value<QList<CUserDataInterface>>();
            for (const CUserDataInterface& choice : qAsConst(choices)) {
                combo->addItem(choice.GetData(Qt::DecorationRole).value<QIcon>(),
                               choice.GetData(Qt::DisplayRole).toString());
            }
            const QString text = index.data(Qt::DisplayRole).toString();
            const int found = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (found >= 0) {
                combo->setCurrentIndex(found);
            } else {
                // A value the page set outside its choices stays choosable.
                combo->addItem(text);
                combo->setCurrentIndex(combo->count() - 1);
                CUserDataInterface entry;
                entry.SetData(text, Qt::DisplayRole);
                choices.append(entry);
                const_cast<QAbstractItemModel*>(index.model())
                    ->setData(index, QVariant::fromValue(choices), TableRole::ComboChoices);
            }
        }
        combo->setFixedSize(option.rect.width(), option.rect.height());
        return combo;
    }
    if (IsSet(index, TableRole::DateTime)) {
        auto* edit = new CDateTimeEdit(parent);
        edit->setDate(index.data(TableRole::DateTime).toDateTime().date());
        return edit;
    }
    if (IsSet(index, TableRole::Date)) {
        auto* edit = new CDateEdit(parent);
        edit->setDate(index.data(TableRole::Date).toDate());
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    const QVariant pattern = index.data(TableRole::RegExp);
    const QRegExp regExp = pattern.isValid() ? pattern.toRegExp() : QRegExp();
    const QVariant length = index.data(TableRole::MaxLength);
    const int maximum = length.isValid() ? length.toInt() : -1;
    if (!regExp.isEmpty()) {
        edit->setValidator(new CRegExpValidator(maximum, regExp, edit));
    } else if (maximum != -1) {
        edit->setValidator(new CRegExpValidator(maximum, edit));
    }
    edit->setText(index.data(Qt::DisplayRole).toString());
    return edit;
}

void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (IsSet(index, TableRole::ComboChoices)) {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->setCurrentIndex(
                combo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
    } else if (IsSet(index, TableRole::DateTime)) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
            edit->setDateTime(index.data(TableRole::DateTime).toDateTime());
        }
    } else if (IsSet(index, TableRole::Date)) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
            edit->setDate(index.data(TableRole::Date).toDate());
        }
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (IsSet(index, TableRole::ComboChoices)) {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, combo->currentText(), Qt::EditRole);
            model->setData(index, combo->itemIcon(combo->currentIndex()), Qt::DecorationRole);
            emit const_cast<CTableDelegate*>(this)->SignalComboBoxTextChanged(index);
        }
    } else if (IsSet(index, TableRole::DateTime)) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
            model->setData(index, edit->dateTime(), TableRole::DateTime);
            model->setData(index, DateText(edit->date()), Qt::EditRole);
        }
    } else if (IsSet(index, TableRole::Date)) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
            model->setData(index, edit->date(), TableRole::Date);
            model->setData(index, DateText(edit->date()), Qt::EditRole);
        }
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
        emit const_cast<CTableDelegate*>(this)->SignalEditingFinished(index);
    }
}

void CTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    if (qobject_cast<QLineEdit*>(editor) != nullptr && (index.flags() & Qt::ItemIsUserCheckable)) {
        QRect rect = option.rect;
        rect.setLeft(rect.left() + option.decorationSize.width() + 4);
        editor->setGeometry(rect);
    } else if (qobject_cast<QComboBox*>(editor) != nullptr) {
        editor->setGeometry(option.rect);
    } else {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    }
}

KELO_WIDGET_NS_END
