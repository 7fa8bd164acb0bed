#ifndef YK_CONFIG_PAGEKIT_CONFIGFILEEDITOR_H
#define YK_CONFIG_PAGEKIT_CONFIGFILEEDITOR_H

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace YKConfig {

// One XML file of the library held as a DOM document: read once when the
// editor is built, changed in memory, written back whole by SaveToFile.
// Elements are found by exact tag name; the first of a name is the first in
// document order. Attributes are never read or written.
//
// Without a document (the file did not open) the queries give empty results,
// the changes give false and SaveToFile does nothing.
class ConfigFileEditor {
public:
    // Opens the file that GetAvailablePath resolves `fileName` to.
    explicit ConfigFileEditor(const QString& fileName);
    ~ConfigFileEditor();
    ConfigFileEditor(const ConfigFileEditor&) = delete;
    ConfigFileEditor& operator=(const ConfigFileEditor&) = delete;

    bool IsNodeExist(const QString& name) const;
    // With an empty parent name: the trimmed text of every element of the
    // name below the root. Otherwise, per element of the parent name below
    // the root, the trimmed texts of its descendants of the name.
    QStringList GetNodeValuesByNodeName(const QString& name, const QString& parentName = QString()) const;
    // Appends a new element with a text child (an empty text too) to the
    // first element of the parent name, or to the document itself when the
    // parent name is empty.
    bool AddNode(const QString& name, const QString& text, const QString& parentName);
    bool AddNode(const QString& name, int value, const QString& parentName);
    // Sets the first child node (the text) of the first element of the
    // name; an element without children stays empty, still true.
    bool ModifyNode(const QString& name, const QString& text);
    // Writes the document to the file it was read from. The old file stays
    // whole when the write fails.
    void SaveToFile();
    // Every element of the name, root included.
    QDomNodeList GetNodeListByNodeName(const QString& name) const;
    // The child nodes of the first element of the name.
    QDomNodeList GetChildNodeListByNodeName(const QString& name) const;
    // Removes every child element of the name from the first element of the
    // parent name.
    bool DelNode(const QString& name, const QString& parentName);
    // Removes each child element of the name, below the first element of the
    // parent name, that has a child element `childName` whose trimmed text
    // equals the value.
    bool DelNode(const QString& name, const QString& childName, const QString& value, const QString& parentName);
    bool DelNode(const QString& name, const QString& childName, int value, const QString& parentName);
    // A new element, not yet placed; with a text child only for a non-empty
    // text. Needs a document: a null element without one.
    QDomElement CreatElement(const QString& name, const QString& text);
    QDomElement CreatElement(const QString& name, int value);

    // Where the file was looked for and where it is written.
    QString GetFilePath() const { return m_filePath; }

    // Stands in for the byte write of SaveToFile; returns the bytes written.
    // Tests make a write fail with it (they run with rights no file
    // permission stops). An empty hook writes for real.
    using WriteHook = std::function<qint64(QIODevice& file, const QByteArray& bytes)>;
    static void SetWriteHook(WriteHook hook);

protected:
    // For owners that keep their file elsewhere than GetAvailablePath says.
    ConfigFileEditor(const QString& filePath, bool resolved);

    QDomDocument* Document() const { return m_pDocument; }
    // Replaces the document (the editor takes it; null for none).
    void ReplaceDocument(QDomDocument* document);
    // The path SaveToFile writes to from now on.
    void SetFilePath(const QString& filePath) { m_filePath = filePath; }
    // True when the last SaveToFile reached the disk.
    bool LastSaveSucceeded() const { return m_lastSaveSucceeded; }

private:
    void Load();
    QDomElement FirstElement(const QString& name) const;

    QDomDocument* m_pDocument = nullptr;
    QString m_filePath;
    bool m_lastSaveSucceeded = false;
};

}  // namespace YKConfig

#endif
