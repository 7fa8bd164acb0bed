#include "ConfigFileEditor.h"

#include <QFile>
#include <QMutex>
#include <QSaveFile>

#include <new>

#include "CYKRemErrorCode.h"
#include "YKConfigUtility.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

namespace {

QMutex g_writeHookMutex;
ConfigFileEditor::WriteHook g_writeHook;  // guarded by g_writeHookMutex

ConfigFileEditor::WriteHook CurrentWriteHook() {
    QMutexLocker lock(&g_writeHookMutex);
    return g_writeHook;
}

void RecordNoMemory() { CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory); }

// The elements of a name strictly below the root, in document order.
QList<QDomElement> ElementsBelowRoot(const QDomDocument& document, const QString& name) {
    QList<QDomElement> found;
    const QDomElement root = document.documentElement();
    const QDomNodeList all = document.elementsByTagName(name);
    for (int i = 0; i < all.count(); ++i) {
        const QDomElement element = all.at(i).toElement();
        if (element != root) {
            found.append(element);
        }
    }
    return found;
}

}  // namespace

ConfigFileEditor::ConfigFileEditor(const QString& fileName) : m_filePath(GetAvailablePath(fileName)) { Load(); }

ConfigFileEditor::ConfigFileEditor(const QString& filePath, bool /*resolved*/) : m_filePath(filePath) { Load(); }

ConfigFileEditor::~ConfigFileEditor() { delete m_pDocument; }

void ConfigFileEditor::Load() {
    // No file found yet (the schedule store before it creates its file):
    // nothing to read, and opening the empty name would only warn.
    if (m_filePath.isEmpty()) {
        return;
    }
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return;
    }
    m_pDocument = new (std::nothrow) QDomDocument;
    if (m_pDocument == nullptr) {
        RecordNoMemory();
        return;
    }
    // A file that does not parse leaves the document empty: nothing is found
    // in it and nothing is written over the file.
    if (!m_pDocument->setContent(&file, false)) {
        m_pDocument->clear();
    }
}

void ConfigFileEditor::ReplaceDocument(QDomDocument* document) {
    if (document != m_pDocument) {
        delete m_pDocument;
        m_pDocument = document;
    }
}

void ConfigFileEditor::SetWriteHook(WriteHook hook) {
    QMutexLocker lock(&g_writeHookMutex);
    g_writeHook = std::move(hook);
}

QDomElement ConfigFileEditor::FirstElement(const QString& name) const {
    if (m_pDocument == nullptr) {
        return QDomElement();
    }
    return m_pDocument->elementsByTagName(name).at(0).toElement();
}

bool ConfigFileEditor::IsNodeExist(const QString& name) const { return !FirstElement(name).isNull(); }

QStringList ConfigFileEditor::GetNodeValuesByNodeName(const QString& name, const QString& parentName) const {
    QStringList values;
    if (m_pDocument == nullptr) {
        return values;
    }
    if (parentName.isEmpty()) {
        for (const QDomElement& element : ElementsBelowRoot(*m_pDocument, name)) {
            values.append(element.text().trimmed());
        }
        return values;
    }
    if (!IsNodeExist(name)) {
        return values;
    }
    for (const QDomElement& parent : ElementsBelowRoot(*m_pDocument, parentName)) {
        const QDomNodeList below = parent.elementsByTagName(name);
        for (int i = 0; i < below.count(); ++i) {
            values.append(below.at(i).toElement().text().trimmed());
        }
    }
    return values;
}

bool ConfigFileEditor::AddNode(const QString& name, const QString& text, const QString& parentName) {
    if (m_pDocument == nullptr) {
        return false;
    }
    QDomNode parent = *m_pDocument;
    if (!parentName.isEmpty()) {
        parent = FirstElement(parentName);
        if (parent.isNull()) {
            return false;
        }
    }
    QDomElement element = m_pDocument->createElement(name);
    element.appendChild(m_pDocument->createTextNode(text));
    parent.appendChild(element);
    return true;
}

bool ConfigFileEditor::AddNode(const QString& name, int value, const QString& parentName) {
    return AddNode(name, QString::number(value), parentName);
}

bool ConfigFileEditor::ModifyNode(const QString& name, const QString& text) {
    const QDomElement element = FirstElement(name);
    if (element.isNull()) {
        return false;
    }
    QDomNode first = element.firstChild();
    if (!first.isNull()) {
        first.setNodeValue(text);
    }
    return true;
}

void ConfigFileEditor::SaveToFile() {
    m_lastSaveSucceeded = false;
    if (m_pDocument == nullptr) {
        return;
    }
    // Written beside the old file and swapped in only when whole, so a full
    // disk or a failed write never leaves a cut-off file behind.
    QSaveFile* file = new (std::nothrow) QSaveFile(m_filePath);
    if (file == nullptr) {
        RecordNoMemory();
        return;
    }
    const QByteArray bytes = m_pDocument->toByteArray(1);
    bool written = file->open(QIODevice::WriteOnly | QIODevice::Text);
    if (written) {
        const WriteHook hook = CurrentWriteHook();
        const qint64 count = hook ? hook(*file, bytes) : file->write(bytes);
        written = count == bytes.size();
        if (written) {
            written = file->commit();
        } else {
            file->cancelWriting();
        }
    }
    if (!written) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "YKConfig cannot write %s: %s", qPrintable(m_filePath),
                           qPrintable(file->errorString()));
    }
    m_lastSaveSucceeded = written;
    delete file;
}

QDomNodeList ConfigFileEditor::GetNodeListByNodeName(const QString& name) const {
    return m_pDocument != nullptr ? m_pDocument->elementsByTagName(name) : QDomNodeList();
}

QDomNodeList ConfigFileEditor::GetChildNodeListByNodeName(const QString& name) const {
    const QDomElement element = FirstElement(name);
    return element.isNull() ? QDomNodeList() : element.childNodes();
}

bool ConfigFileEditor::DelNode(const QString& name, const QString& parentName) {
    QDomElement parent = FirstElement(parentName);
    if (parent.isNull()) {
        return false;
    }
    QDomElement child = parent.firstChildElement(name);
    while (!child.isNull()) {
        const QDomElement next = child.nextSiblingElement(name);
        parent.removeChild(child);
        child = next;
    }
    return true;
}

bool ConfigFileEditor::DelNode(const QString& name, const QString& childName, const QString& value,
                               const QString& parentName) {
    QDomElement parent = FirstElement(parentName);
    if (parent.isNull()) {
        return false;
    }
    // From the last child backwards, so removing one never skips its
    // neighbour.
    QDomNode node = parent.lastChild();
    while (!node.isNull()) {
        const QDomNode previous = node.previousSibling();
        const QDomElement element = node.toElement();
        if (!element.isNull() && element.tagName() == name) {
            for (QDomElement key = element.firstChildElement(childName); !key.isNull();
                 key = key.nextSiblingElement(childName)) {
                if (key.text().trimmed() == value) {
                    parent.removeChild(node);
                    break;
                }
            }
        }
        node = previous;
    }
    return true;
}

bool ConfigFileEditor::DelNode(const QString& name, const QString& childName, int value, const QString& parentName) {
    return DelNode(name, childName, QString::number(value), parentName);
}

QDomElement ConfigFileEditor::CreatElement(const QString& name, const QString& text) {
    if (m_pDocument == nullptr) {
        return QDomElement();
    }
    QDomElement element = m_pDocument->createElement(name);
    if (!text.isEmpty()) {
        element.appendChild(m_pDocument->createTextNode(text));
    }
    return element;
}

QDomElement ConfigFileEditor::CreatElement(const QString& name, int value) {
    return CreatElement(name, QString::number(value));
}

}  // namespace YKConfig
