#include "Public/CGenericDS.h"

#include "Public/CXMLManager.h"

#include <QDomDocument>
#include <QDomNodeList>
#include <QDomText>

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

CGenericDS::CGenericDS(const QDomElement& element) : QDomElement(element) {}

bool CGenericDS::LoadXML(const QString& path) {
    CXMLManager& manager = CXMLManager::m_sInstance;
    if (!manager.LoadXML(path)) {
        return false;
    }
    QDomElement::operator=(manager.GetDomDocument()->documentElement());
    return true;
}

bool CGenericDS::SaveXML(const QString& path) const { return CXMLManager::m_sInstance.SaveXML(path); }

bool CGenericDS::CreateASRoot(const std::string& name) {
    CXMLManager& manager = CXMLManager::m_sInstance;
    manager.CreatDomDocument();
    QDomDocument* document = manager.GetDomDocument();
    document->appendChild(document->createProcessingInstruction(QStringLiteral("xml"),
                                                                QStringLiteral("version=\"1.0\" encoding=\"GB2312\"")));
    QDomElement root = document->createElement(FromUtf8(name));
    document->appendChild(root);
    QDomElement::operator=(root);
    return true;
}

CGenericDS CGenericDS::CreateChild(const std::string& name) {
    if (isNull()) {
        return CGenericDS();
    }
    QDomElement child = ownerDocument().createElement(FromUtf8(name));
    appendChild(child);
    return CGenericDS(child);
}

int CGenericDS::GetNumberOfChildren() const {
    int count = 0;
    for (QDomElement child = firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        ++count;
    }
    return count;
}

CGenericDS CGenericDS::GetChild(int index) const {
    if (index < 0) {
        return CGenericDS();
    }
    QDomElement child = firstChildElement();
    for (int i = 0; i < index && !child.isNull(); ++i) {
        child = child.nextSiblingElement();
    }
    return CGenericDS(child);
}

CGenericDS CGenericDS::GetChildByName(const std::string& name) const {
    if (isNull()) {
        return CGenericDS();
    }
    const QDomNodeList found = elementsByTagName(FromUtf8(name));
    return found.isEmpty() ? CGenericDS() : CGenericDS(found.at(0).toElement());
}

std::string CGenericDS::GetName() const { return tagName().toUtf8().toStdString(); }

bool CGenericDS::SetValue(const std::string& text) {
    if (isNull()) {
        return false;
    }
    for (QDomNode node = firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText()) {
            node.toText().setData(FromUtf8(text));
            return true;
        }
    }
    // A handle of an earlier document keeps working on its own document.
    appendChild(ownerDocument().createTextNode(FromUtf8(text)));
    return true;
}

bool CGenericDS::SetAttribute(const QString& name, const QString& value) {
    if (isNull()) {
        return false;
    }
    setAttribute(name, value);
    return true;
}

bool CGenericDS::GetAttribute(const QString& name, std::string& value) const {
    if (isNull()) {
        return false;
    }
    value = attribute(name).toLocal8Bit().toStdString();
    return !value.empty();
}

bool CGenericDS::GetAttribute(const QString& name, int& value) const {
    const QString text = isNull() ? QString() : attribute(name);
    if (text.isEmpty()) {
        return false;
    }
    value = text.toInt();
    return true;
}

bool CGenericDS::GetAttribute(const QString& name, double& value) const {
    const QString text = isNull() ? QString() : attribute(name);
    if (text.isEmpty()) {
        return false;
    }
    value = text.toDouble();
    return true;
}

bool CGenericDS::FirstText(QString& text) const {
    for (QDomNode node = firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText()) {
            text = node.toText().data();
            return true;
        }
    }
    return false;
}

template <class T, class Convert>
bool CGenericDS::ReadText(T& value, T fallback, Convert convert) const {
    QString text;
    if (!FirstText(text)) {
        value = fallback;
        return false;
    }
    value = convert(text);
    return true;
}

bool CGenericDS::GetValue(std::string& value) const {
    return ReadText(value, std::string(), [](const QString& text) { return text.toUtf8().toStdString(); });
}

bool CGenericDS::GetValue(int& value) const {
    return ReadText(value, -1, [](const QString& text) { return text.toInt(); });
}

bool CGenericDS::GetValue(bool& value) const {
    return ReadText(value, false, [](const QString& text) { return text.toInt() != 0; });
}

bool CGenericDS::GetValue(double& value) const {
    return ReadText(value, -1.0, [](const QString& text) { return text.toDouble(); });
}

bool CGenericDS::GetValue(unsigned long& value) const {
    return ReadText(value, static_cast<unsigned long>(-1), [](const QString& text) { return text.toULong(); });
}
