#ifndef KELO_UI_PUBLIC_COMBOBOX_CPATHCOMBOBOX_H
#define KELO_UI_PUBLIC_COMBOBOX_CPATHCOMBOBOX_H

#include "Public/GuiVariant.h"

#include <QComboBox>

KELO_WIDGET_NS_BEGIN

// A combo box whose arrow opens a file or folder chooser instead of a list
// and which then holds the chosen path (or paths) as its entries. The
// chooser is the binary's, through its provider. The path it shows is its
// tooltip, however it came in: a form's box is narrower than most paths,
// which it draws elided.
class CPathComboBox : public QComboBox {
    Q_OBJECT

public:
    // The chooser's modes, as the toolkit numbers them.
    enum FileMode {
        SaveFile = 0,       // a file name to save to
        ExistingFile = 1,   // one existing file
        Directory = 2,      // a folder
        ExistingFiles = 3,  // several existing files
    };

    explicit CPathComboBox(QWidget* parent = nullptr);

    void SetFileMode(int mode);
    void SetPathTitle(const QString& title) { m_title = title; }
    void SetFilter(const QString& filter) { m_filter = filter; }
    QString Filter() const { return m_filter; }
    // The program's chooser starts in this folder.
    void SetDirectory(const QString& folder) { m_directory = folder; }
    // The library's save chooser proposes this name.
    void SetDefaultFileName(const QString& name) { m_defaultFileName = name; }
    // Removes all entries and the tool tip.
    void ClearAll();

    // The suffix a save chooser's name gets under `filter`: what follows
    // the first "*" up to a blank or ")", e.g. ".xml" for "XML(*.xml)";
    // none when that holds a wildcard, as "*.*" does.
    static QString FilterSuffix(const QString& filter);

    void showPopup() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetOnlyEntry(const QString& path);
    void NamePath(const QString& path);

    int m_fileMode = SaveFile;
    QString m_title;
    QString m_filter;
    QString m_directory;
    QString m_defaultFileName;
    // The path the tooltip last named: a tooltip of the form's own (a hint)
    // stands while no path is shown.
    QString m_namedPath;
};

KELO_WIDGET_NS_END

#endif
