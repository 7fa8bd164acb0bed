#ifndef YK_CONFIG_CAPABILITY_CMARKUPSTL_H
#define YK_CONFIG_CAPABILITY_CMARKUPSTL_H

#include "Public/GuiVariant.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace KELO_CORE_NS {

// The XML reader of the capability documents. The whole text is read at
// construction into a flat table of its elements; the documents then walk it
// forward only, with three positions (parent, current element, current
// child), so an element that stands before one already found at the same
// level is not seen again.
//
// A device's text is read only when it is well-formed up to the end of its
// root element (what follows the root is ignored). Anything else is refused
// whole: the table stays empty, every look-up fails and the document keeps
// its defaults; GetError() says where and why. A document type definition
// (and with it every entity declaration), nesting deeper than kMaxDepth and a
// text longer than kMaxTextSize are refused too. One invalid name is
// tolerated, because devices send it in the alarm-panel document:
// 3GModuleNo.
class CMarkupSTL {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxTextSize = 32u * 1024u * 1024u;

    struct SError {
        int line = 0;    // 1-based; 0 when the text was read
        int column = 0;  // 1-based
        std::string reason;
    };

    explicit CMarkupSTL(const char* text);
    explicit CMarkupSTL(const std::string& text);

    bool IsWellFormed() const { return m_error.line == 0; }
    const SError& GetError() const { return m_error; }

    // Looks for the next element of that name among the siblings under the
    // parent, after the current element; on success it becomes the current
    // element and the current child is cleared, otherwise nothing moves.
    // An empty name matches any element.
    bool FindElem(const std::string& name = std::string());
    // Looks for the next child of that name under the current element, after
    // the current child; with no current element yet, the first element of
    // the level becomes current first.
    bool FindChildElem(const std::string& name = std::string());
    // The current element becomes the parent, the current child the current
    // element.
    bool IntoElem();
    // The parent becomes the current element again, the element that was
    // current its current child.
    bool OutOfElem();

    // Leaf text with references decoded (empty for an element with children),
    // an attribute's decoded value, or the element's own markup from its start
    // tag to its end tag; all empty for no element.
    std::string GetData() const { return x_GetData(m_iPos); }
    std::string GetChildData() const { return x_GetData(m_iPosChild); }
    std::string GetAttrib(const std::string& name) const { return x_GetAttrib(m_iPos, name); }
    std::string GetChildAttrib(const std::string& name) const { return x_GetAttrib(m_iPosChild, name); }
    std::string GetSubDoc() const { return x_GetSubDoc(m_iPos); }
    std::string GetChildSubDoc() const { return x_GetSubDoc(m_iPosChild); }
    std::string GetTagName() const;
    std::string GetChildTagName() const;

    std::string x_GetData(int iPos) const;
    std::string x_GetAttrib(int iPos, const std::string& name) const;
    std::string x_GetSubDoc(int iPos) const;

private:
    static constexpr int kNone = -1;

    struct SElement {
        std::string name;
        int parent = kNone;
        int firstChild = kNone;
        int lastChild = kNone;
        int nextSibling = kNone;
        std::size_t start = 0;  // byte offsets of the element's markup
        std::size_t end = 0;
        bool hasChildren = false;
        std::string data;
        std::vector<std::pair<std::string, std::string>> attributes;
    };

    void Read(const std::string& text);
    void Refuse(int line, int column, std::string reason);
    int FirstUnder(int parent) const;
    int FindFrom(int first, const std::string& name) const;

    std::string m_source;
    std::vector<SElement> m_elements;
    SError m_error;
    int m_iPosParent = kNone;
    int m_iPos = kNone;
    int m_iPosChild = kNone;
};

}  // namespace KELO_CORE_NS

#endif
