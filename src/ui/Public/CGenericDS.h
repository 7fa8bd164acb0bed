#ifndef KELO_UI_CGENERICDS_H
#define KELO_UI_CGENERICDS_H

#include <QDomElement>
#include <QString>

#include <string>

// A handle to one element of the document that CXMLManager holds, with
// typed getters and setters. Copies refer to the same element; a default
// handle is null. Names and texts given and taken as std::string are UTF-8.
//
// Reading: LoadXML on a null handle, then walk with GetNumberOfChildren,
// GetChild, GetChildByName and the getters. Writing: CreateASRoot on a null
// handle, build with CreateChild, SetAttribute and SetValue, then SaveXML.
// On a null handle everything but LoadXML, SaveXML and CreateASRoot changes
// nothing and answers false, 0, an empty text or a null handle (the
// GetValue forms still store their fallback).
class CGenericDS : public QDomElement {
public:
    CGenericDS() = default;
    CGenericDS(const QDomElement& element);  // NOLINT: a handle converts freely

    // Loads the file into the shared document; on success the handle refers
    // to its root element.
    bool LoadXML(const QString& path);
    // Writes the shared document (whatever this handle refers to); false
    // when the file could not be written, the previous file then left whole.
    bool SaveXML(const QString& path) const;
    // Starts a new shared document with the GB2312 declaration and a root
    // element of that name, which the handle then refers to.
    bool CreateASRoot(const std::string& name);
    // Appends a new element of that name as the last child.
    CGenericDS CreateChild(const std::string& name);

    // Child nodes that are elements.
    int GetNumberOfChildren() const;
    // The child element at that position among the child elements.
    CGenericDS GetChild(int index) const;
    // The first element of that name among all descendants, in document
    // order.
    CGenericDS GetChildByName(const std::string& name) const;
    std::string GetName() const;

    // Replaces the first text child's data, or appends a text when there is
    // none.
    bool SetValue(const std::string& text);
    bool SetAttribute(const QString& name, const QString& value);

    // The attribute's text (empty when missing); true when not empty.
    bool GetAttribute(const QString& name, std::string& value) const;
    // The attribute as a number (0 when it is not one) and true; the target
    // stays unchanged and the answer is false when the text is empty.
    bool GetAttribute(const QString& name, int& value) const;
    bool GetAttribute(const QString& name, double& value) const;

    // The first text child, as text or as a number (0 when it is not one),
    // and true; without a text child the fallback (empty, -1, false, -1.0,
    // -1 as unsigned long) and false.
    bool GetValue(std::string& value) const;
    bool GetValue(int& value) const;
    bool GetValue(bool& value) const;
    bool GetValue(double& value) const;
    bool GetValue(unsigned long& value) const;

private:
    // The first child that is a text (or CDATA) node, other children skipped.
    bool FirstText(QString& text) const;
    // The first text converted, or the fallback and false without one.
    template <class T, class Convert>
    bool ReadText(T& value, T fallback, Convert convert) const;
};

#endif
