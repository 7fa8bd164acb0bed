#ifndef KELO_UI_ELECTRONICMAP_CEMAPADDDIALOG_H
#define KELO_UI_ELECTRONICMAP_CEMAPADDDIALOG_H

#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include "Public/Base/CUserDataInterface.h"
#include "Public/Dialog/CBaseDialog.h"

class CComboBox;
class CTableView;
class CValidateLineEdit;
class QAbstractButton;
class QLabel;
class QStandardItem;
class QStandardItemModel;

// What the hot-spot and hot-region dialogs share: a table of candidates, one
// row each with a check box, an editable name and a colour from the e-map
// palette, and a modify mode that edits one item in a name field and a
// colour box with exactly one row ticked. The dialogs keep their results in
// their own maps, keyed by the row's key; this class reaches them through
// the entry operations. Neither writes to the e-map store.
class CEMapAddDialog : public CBaseDialog {
    Q_OBJECT

public:
    ~CEMapAddDialog() override;

    // Modify mode, before the item is chosen: its present colour and icon.
    void SetColorAndIcon(QColor colour, int icon);
    // Index to colour when `byIndex`, else colour to index (0 for a colour
    // outside the palette).
    void SelectColor(int& index, QColor& colour, bool byIndex);
    bool IsModifyMode() const { return m_bModify; }
    QStandardItemModel* GetTableModel() const { return m_pModel; }

public slots:
    void OnTableClicked(const QModelIndex& index);
    void OnColorChanged(int index);
    void OnEditingFinished(const QModelIndex& index);
    void OnComboBoxTextChanged(const QModelIndex& index);

protected:
    // The widgets of a form built from the shared grid.
    struct Form {
        CTableView* table;
        CValidateLineEdit* nameEdit;
        CComboBox* colourCombo;
        QLabel* nameLabel;
        QLabel* infoLabel;
        QLabel* colourLabel;
        QLabel* iconLabel;
        QAbstractButton* iconButton;
    };
    static constexpr int kKeyRole = Qt::UserRole + 1;

    explicit CEMapAddDialog(QWidget* parent);
    // Once the form is built: the table with its three column titles, the add
    // layout, the name limits and the palette.
    void InitForm(const Form& form, const QStringList& headers);
    void AppendRow(const QString& name, unsigned int key);
    int RowCount() const;
    unsigned int RowKey(int row) const;
    // Modify mode on the row, with the item's present name.
    void EnterModify(int row, const QString& name);
    // Confirm's checks; false while the dialog stays open.
    bool Confirm();
    QString GetName() const;
    QColor GetColour() const { return m_color; }
    int GetIcon() const { return m_iIconIndex; }

    // The subclass's result map.
    virtual QString EntryName(unsigned int key) const = 0;
    virtual void SetEntryName(unsigned int key, const QString& name) = 0;
    virtual void SetEntryColour(unsigned int key, const QColor& colour) = 0;
    virtual void RemoveEntry(unsigned int key) = 0;
    // Emits the subclass's colour signal (modify mode only).
    virtual void ColourChosen(const QColor& colour) = 0;

    bool m_bModify = false;
    QColor m_color;
    int m_iIconIndex = 0;
    QStandardItemModel* m_pModel = nullptr;
    QList<QString> m_listColorText;
    QList<CUserDataInterface> m_listColorItem;

private:
    // In modify mode one row stays ticked whatever the keyboard does.
    void OnCheckChanged(QStandardItem* item);
    void TickOnly(int row);

    Form m_form{};
    bool m_bTicking = false;
};

#endif
