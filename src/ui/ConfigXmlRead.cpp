#include "ConfigXmlRead.h"

#include <QDomDocument>
#include <QFile>

namespace qKelo7310 {

bool ReadConfigXmlFile(const QString& path, const std::function<void(const QDomElement& setting)>& setting) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    QDomDocument document;
    if (!document.setContent(&file)) {
        return false;
    }
    const QDomElement root = document.documentElement();
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        setting(child);
    }
    return true;
}

QDomText FirstConfigXmlText(const QDomElement& element) {
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText()) {
            return node.toText();
        }
    }
    return QDomText();
}

}  // namespace qKelo7310
