/*
 * Runs the candidate table and the single-item editor behind the e-map add dialogs. InitForm has
 * to come first, since it creates the model and fills the palette lists that AppendRow and the
 * slots read. Edits in a row's cells go straight to the subclass's result entry, found by the key
 * stored in column 0. Modify mode works through the name field and colour box instead and keeps
 * one row ticked. Confirm ends both modes by dropping the entries of unticked rows, so the
 * subclass's map is left holding the result.
 */
#include "ElectronicMap/CEMapAddDialog.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QRegExp>
#include <QStandardItemModel>

#include "ElectronicMap/EMapPalette.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/LineEdit/CValidateLineEdit.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/TableItemRoles.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"

namespace {

constexpr int kAddDialogNameBytes = 64;

// Any one of the nine characters a name may not hold; the apostrophe is
// allowed.
QRegExp AddDialogForbiddenPattern() {
    const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QStringList alternatives;
    for (const QChar c : forbidden) {
        // Several of these characters are regular expression operators. A bare | would add an
        // empty alternative, which matches in every name.
        alternatives.append(QRegExp::escape(QString(c)));
    }
    return QRegExp(QLatin1Char('(') + alternatives.join(QLatin1Char('|')) + QLatin1Char(')'), Qt::CaseSensitive);
}

}  // namespace

CEMapAddDialog::CEMapAddDialog(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true) {
    RegisterTableMetaTypes();
}

// The model has no parent and a view does not own its model, so it is deleted here. Before
// InitForm the pointer is null, which delete accepts.
CEMapAddDialog::~CEMapAddDialog() { delete m_pModel; }

void CEMapAddDialog::InitForm(const Form& form, const QStringList& headers) {
    m_form = form;
    SetShowCloseBtn(true);

    m_pModel = new QStandardItemModel(0, headers.size());
    const int alignment = int(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < headers.size(); ++column) {
        m_pModel->setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
        m_pModel->setHeaderData(column, Qt::Horizontal, alignment, Qt::TextAlignmentRole);
    }
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    m_form.table->setModel(m_pModel);
    connect(m_form.table, &CTableView::SignalEditingFinished, this, &CEMapAddDialog::OnEditingFinished);
    connect(m_form.table, &CTableView::SignalComboBoxTextChanged, this, &CEMapAddDialog::OnComboBoxTextChanged);
    connect(m_form.table, &CTableView::SignalClickRelease, this, &CEMapAddDialog::OnTableClicked);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &CEMapAddDialog::OnCheckChanged);
    m_form.table->SetOpenMouseState(true);

    for (QWidget* hidden : {static_cast<QWidget*>(m_form.nameLabel), static_cast<QWidget*>(m_form.nameEdit),
                            static_cast<QWidget*>(m_form.infoLabel), static_cast<QWidget*>(m_form.colourLabel),
                            static_cast<QWidget*>(m_form.colourCombo), static_cast<QWidget*>(m_form.iconLabel),
                            static_cast<QWidget*>(m_form.iconButton)}) {
        hidden->hide();
    }
    auto* validator = new CRegExpValidator(kAddDialogNameBytes, m_form.nameEdit);
    m_form.nameEdit->setValidator(validator);

    m_color = EMapPalette::ColourOf(EMapPalette::kGreen);
    // Both lists grow in palette order, so a position in either one is also the palette index that
    // ColourOf takes. AppendRow and OnComboBoxTextChanged rely on this.
    for (const EMapPalette::Entry& entry : EMapPalette::Entries()) {
        const QString text = QStringLiteral("  ") + tr(entry.name);
        const QIcon icon{QString::fromLatin1(entry.icon)};
        m_listColorText.append(text);
        CUserDataInterface item;
        item.SetData(text, Qt::DisplayRole);
        item.SetData(icon, Qt::DecorationRole);
        m_listColorItem.append(item);
        m_form.colourCombo->addItem(icon, text);
    }
    m_form.colourCombo->setCurrentIndex(0);
    // Connected only now: building sends no colour change.
    connect(m_form.colourCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEMapAddDialog::OnColorChanged);
    SetOKBtnBehavior(false);
}

void CEMapAddDialog::AppendRow(const QString& name, unsigned int key) {
    auto* check = new QStandardItem(name);
    check->setCheckable(true);
    check->setCheckState(Qt::Unchecked);
    check->setEditable(false);
    // The key sits on the column 0 item because RowKey reads it from there; the other two cells of
    // the row carry none.
    check->setData(key, kKeyRole);
    auto* nameCell = new QStandardItem(name);
    nameCell->setData(AddDialogForbiddenPattern(), TableRole::RegExp);
    nameCell->setData(kAddDialogNameBytes, TableRole::MaxLength);
    auto* colourCell =
        new QStandardItem(m_listColorItem[EMapPalette::kGreen].GetData(Qt::DecorationRole).value<QIcon>(),
                          m_listColorText[EMapPalette::kGreen]);
    colourCell->setData(QVariant::fromValue(m_listColorItem), TableRole::ComboChoices);
    m_pModel->appendRow({check, nameCell, colourCell});
}

int CEMapAddDialog::RowCount() const { return m_pModel->rowCount(); }

unsigned int CEMapAddDialog::RowKey(int row) const { return m_pModel->index(row, 0).data(kKeyRole).toUInt(); }

QString CEMapAddDialog::GetName() const { return m_form.nameEdit->text(); }

void CEMapAddDialog::EnterModify(int row, const QString& name) {
    // Set before the call below, because OnTableClicked returns at once outside modify mode and no
    // row would be ticked.
    m_bModify = true;
    OnTableClicked(m_pModel->index(row, 0));
    m_form.table->header()->hide();
    m_form.table->setColumnHidden(1, true);
    m_form.table->setColumnHidden(2, true);
    for (QWidget* shown : {static_cast<QWidget*>(m_form.infoLabel), static_cast<QWidget*>(m_form.colourLabel),
                           static_cast<QWidget*>(m_form.colourCombo), static_cast<QWidget*>(m_form.nameLabel),
                           static_cast<QWidget*>(m_form.nameEdit)}) {
        shown->show();
    }
    // Comes last because OnTableClicked has just filled the field with the row's own text. For a
    // camera "Gate" whose hot spot is called "East", the field holds "Gate" for a moment and then
    // "East".
    m_form.nameEdit->setText(name);
}

void CEMapAddDialog::TickOnly(int row) {
    // A check state that changes in the model raises itemChanged and so reaches OnCheckChanged,
    // which would call back into this loop. The flag makes it ignore these changes.
    m_bTicking = true;
    for (int other = 0; other < m_pModel->rowCount(); ++other) {
        m_form.table->SetCheckState(other, 0, other == row);
    }
    m_bTicking = false;
}

void CEMapAddDialog::OnTableClicked(const QModelIndex& index) {
    if (!index.isValid() || !m_bModify) {
        return;
    }
    TickOnly(index.row());
    // Takes the fixed candidate name of column 0, whichever column was clicked, and replaces
    // whatever was typed in the field.
    m_form.nameEdit->setText(m_pModel->index(index.row(), 0).data().toString());
}

void CEMapAddDialog::OnCheckChanged(QStandardItem* item) {
    // itemChanged reports edits of names and colours too, so other columns are filtered out. In
    // add mode rows may be ticked freely.
    if (!m_bModify || m_bTicking || item == nullptr || item->column() != 0) {
        return;
    }
    if (item->checkState() == Qt::Checked) {
        // A row ticked from the keyboard takes over, as a click would.
        OnTableClicked(item->index());
        return;
    }
    // Reached when a row was unticked. With rows 0 to 2 and only row 1 ticked, unticking row 1
    // finds no ticked row here, so row 1 is ticked again.
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (m_pModel->item(row, 0)->checkState() == Qt::Checked) {
            return;
        }
    }
    // The only ticked row cannot be unticked: the page needs one result.
    TickOnly(item->row());
}

void CEMapAddDialog::OnColorChanged(int index) {
    QColor colour;
    SelectColor(index, colour, true);
    m_color = colour;
    // In add mode the colours belong to the table's cells and the box is hidden, so the subclass
    // is told nothing.
    if (m_bModify) {
        ColourChosen(colour);
    }
}

void CEMapAddDialog::OnEditingFinished(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const QModelIndex nameCell = m_pModel->index(index.row(), 1);
    const unsigned int key = RowKey(index.row());
    const QString text = nameCell.data().toString();
    // Trimming serves the blank test alone: " Gate " is stored with its spaces, while "   " puts
    // the entry's last accepted name back into the cell.
    if (!text.trimmed().isEmpty()) {
        SetEntryName(key, text);
    } else {
        m_pModel->setData(nameCell, EntryName(key));
    }
}

void CEMapAddDialog::OnComboBoxTextChanged(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    // The cell holds the choice's text with its two leading spaces, the same string as in the
    // list, so its position gives the colour. A text outside the list yields -1 and leaves the
    // entry as it was.
    const int position = m_listColorText.indexOf(m_pModel->index(index.row(), 2).data().toString());
    if (position >= 0) {
        SetEntryColour(RowKey(index.row()), EMapPalette::ColourOf(position));
    }
}

void CEMapAddDialog::SetColorAndIcon(QColor colour, int icon) {
    m_color = colour;
    m_iIconIndex = icon;
    int index = 0;
    // Runs before modify mode is entered, so the change of selection below does not reach
    // ColourChosen. If the box already stands at the index found, no signal comes and m_color
    // keeps the colour passed in.
    SelectColor(index, colour, false);
    // Changing the selection runs OnColorChanged, which takes the palette's
    // equal colour; an outside colour stays until the operator picks one.
    m_form.colourCombo->setCurrentIndex(index);
}

void CEMapAddDialog::SelectColor(int& index, QColor& colour, bool byIndex) {
    if (byIndex) {
        colour = EMapPalette::ColourOf(index);
    } else {
        index = EMapPalette::IndexOf(colour);
    }
}

bool CEMapAddDialog::Confirm() {
    // Checked before any entry is removed, so a refused confirmation leaves the results untouched
    // and the operator can correct the name.
    if (m_bModify && GetName().trimmed().isEmpty()) {
        CToolTip::showText(m_form.nameEdit->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."), m_form.nameEdit);
        return false;
    }
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (m_pModel->item(row, 0)->checkState() != Qt::Checked) {
            RemoveEntry(RowKey(row));
        }
    }
    accept();
    return true;
}
