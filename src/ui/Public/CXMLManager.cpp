#include "Public/CXMLManager.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

CXMLManager CXMLManager::m_sInstance;

CXMLManager::~CXMLManager() { delete m_document; }

bool CXMLManager::LoadXML(const QString& path) {
    CreatDomDocument();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    // The declaration names the file's encoding; the parser follows it.
    if (!m_document->setContent(&file)) {
        // A half-parsed document must not be saved back as if it were the file.
        CreatDomDocument();
        return false;
    }
    return true;
}

bool CXMLManager::SaveXML(const QString& path) {
    if (m_document == nullptr) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec(QTextCodec::codecForName("GB2312"));
    // The declaration decides the encoding that the stream writes, so the file
    // always says what it holds (a document without one goes out as UTF-8).
    m_document->save(stream, 0);
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void CXMLManager::CreatDomDocument() {
    delete m_document;
    m_document = new QDomDocument;
}
