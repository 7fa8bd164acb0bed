#ifndef KELO_UI_CXMLMANAGER_H
#define KELO_UI_CXMLMANAGER_H

#include <QString>

class QDomDocument;

// The one XML document that the client's small files are read into and
// written from (through CGenericDS). It holds one file at a time: loading a
// file or starting a new document replaces whatever was held before. GUI
// thread only, one file at a time; the document is shared without a lock.
class CXMLManager {
public:
    CXMLManager() = default;
    ~CXMLManager();
    CXMLManager(const CXMLManager&) = delete;
    CXMLManager& operator=(const CXMLManager&) = delete;

    // Replaces the document by the file's content; false, leaving an empty
    // document, when the file cannot be opened or is not well-formed XML.
    bool LoadXML(const QString& path);
    // Writes the current document in GB2312, every element on a line of its
    // own and none indented. The file is replaced only once it has been
    // written whole, so a failed save leaves the previous file as it was;
    // false when nothing could be written.
    bool SaveXML(const QString& path);
    // Drops the current document and starts an empty one.
    void CreatDomDocument();
    // Null before the first load or new document.
    QDomDocument* GetDomDocument() const { return m_document; }

    static CXMLManager m_sInstance;

private:
    QDomDocument* m_document = nullptr;
};

#endif
