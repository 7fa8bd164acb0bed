#ifndef KELO_UI_CONFIGXMLREAD_H
#define KELO_UI_CONFIGXMLREAD_H

#include <QDomElement>
#include <QDomText>
#include <QString>

#include <functional>

// Reading of the client's small read-only XML files ("Setup.xml",
// "CustomizeTool.xml"), which all share one shape: a root of any name and one
// element per setting below it.
namespace qKelo7310 {

// Parses the file and hands each child element of its root, in document
// order, to `setting`; false, with nothing handed over, when the file cannot
// be opened or is not well-formed XML.
bool ReadConfigXmlFile(const QString& path, const std::function<void(const QDomElement& setting)>& setting);

// The first text child of the element (a CDATA section counts); elements,
// comments and the like before it are skipped. A null node when there is none.
QDomText FirstConfigXmlText(const QDomElement& element);

}  // namespace qKelo7310

#endif
