/*
 * Parses a whole XML text once into a flat list of elements and then answers cursor-style lookups
 * from it. Read checks size and encoding, runs the stream reader and links the elements by index
 * to parent, first child and next sibling, storing for each its byte range in the source.
 * FindElem, FindChildElem, IntoElem and OutOfElem move three shared positions (parent, current,
 * child) over those links, and the getters read at a position. A refused text leaves an empty list
 * and an error with line and column, so later searches simply find nothing.
 */
#include "CMarkupSTL.h"

#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>

namespace KELO_CORE_NS {

namespace {

// Devices name an element of the alarm-panel document 3GModuleNo, which is
// not an XML name. Before reading, its tags get a private name of the same
// length (so every offset still points into the device's text) and the
// reader gives the tags that were renamed their name back.
const char kOddName[] = "3GModuleNo";
// An XML name may start with an underscore but not with a digit.
const char kPrivateName[] = "_GModuleNo";
// sizeof counts the closing null as well, so this is 10.
constexpr std::size_t kOddNameLength = sizeof(kOddName) - 1;
static_assert(sizeof(kOddName) == sizeof(kPrivateName), "the renamed text keeps its offsets");

// The character after the name must end it, which keeps a longer name such as 3GModuleNoList from
// matching.
bool EndsName(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>'; }

bool StartsWith(const std::string& text, std::size_t at, const char* prefix) {
    // The offset must not lie past the end of the text, since the unsigned subtraction below would
    // wrap around.
    const std::size_t length = std::strlen(prefix);
    return text.size() - at >= length && text.compare(at, length, prefix) == 0;
}

// Offsets of the '<' of every tag named 3GModuleNo, in order, outside
// comments, character data sections and processing instructions.
std::vector<std::size_t> FindOddTags(const std::string& text, std::size_t from) {
    std::vector<std::size_t> found;
    std::size_t at = text.find('<', from);
    while (at != std::string::npos) {
        const char* skipTo = nullptr;
        if (StartsWith(text, at, "<!--")) {
            skipTo = "-->";
        } else if (StartsWith(text, at, "<![CDATA[")) {
            skipTo = "]]>";
        } else if (StartsWith(text, at, "<?")) {
            skipTo = "?>";
        }
        if (skipTo != nullptr) {
            // An unclosed section reaches to the end of the text, so the scan stops there and
            // keeps the tags found so far.
            const std::size_t close = text.find(skipTo, at + 2);
            if (close == std::string::npos) {
                break;
            }
            at = text.find('<', close);
            continue;
        }
        const std::size_t nameAt = at + (StartsWith(text, at, "</") ? 2 : 1);
        const std::size_t after = nameAt + kOddNameLength;
        // The bounds test comes first because text[after] is read last; a name that runs up to the
        // end of the text is no complete tag.
        if (after < text.size() && text.compare(nameAt, kOddNameLength, kOddName) == 0 && EndsName(text[after])) {
            found.push_back(at);
        }
        at = text.find('<', at + 1);
    }
    return found;
}

// Where the first byte that is not well-formed UTF-8 stands, or npos. Sets
// ascii when every byte is below 0x80.
std::size_t FindBadUtf8(const std::string& text, std::size_t from, bool* ascii) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    *ascii = true;
    std::size_t at = from;
    while (at < size) {
        const unsigned char lead = bytes[at];
        if (lead < 0x80) {
            ++at;
            continue;
        }
        *ascii = false;
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // Bytes 0x80 to 0xC1 and those above 0xF4 cannot start a character and fall through to the
        // final else.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) {
                low = 0xA0;  // no overlong form
            } else if (lead == 0xED) {
                high = 0x9F;  // no surrogate
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) {
                low = 0x90;
            } else if (lead == 0xF4) {
                high = 0x8F;  // nothing above U+10FFFF
            }
        } else {
            return at;
        }
        // Only the second byte has a narrowed range. For E0 80 80 the lower bound is A0, so the
        // sequence is refused, and the offset returned is that of its lead byte. The size test
        // stands first so that nothing past the end is read.
        if (size - at < length || bytes[at + 1] < low || bytes[at + 1] > high) {
            return at;
        }
        for (std::size_t i = 2; i < length; ++i) {
            if (bytes[at + i] < 0x80 || bytes[at + i] > 0xBF) {
                return at;
            }
        }
        at += length;
    }
    return std::string::npos;
}

// Line and column (1-based, in characters) of a byte offset.
std::pair<int, int> LineAndColumn(const std::string& text, std::size_t from, std::size_t offset) {
    int line = 1;
    int column = 1;
    for (std::size_t i = from; i < offset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// Turns the reader's offsets (UTF-16 units of the decoded text) into byte
// offsets of the source. The reader reports them in increasing order, so one
// cursor walks the text once.
class COffsetMap {
public:
    COffsetMap(const std::string& text, std::size_t base, bool ascii) : m_text(text), m_base(base), m_ascii(ascii) {
        m_byte = base;
    }

    // Units must not decrease between calls, as the cursor cannot go back. The text must already
    // have passed FindBadUtf8, because lengths are taken from lead bytes alone.
    std::size_t ToByte(qint64 unit) {
        if (m_ascii) {
            return m_base + static_cast<std::size_t>(unit);
        }
        while (m_unit < unit && m_byte < m_text.size()) {
            const auto lead = static_cast<unsigned char>(m_text[m_byte]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            m_byte += length;
            // A character of four UTF-8 bytes is a surrogate pair in UTF-16. After one two-byte
            // and one four-byte character, unit 3 is therefore byte 6 counted from the base.
            m_unit += length == 4 ? 2 : 1;
        }
        return m_byte;
    }

private:
    // Held by reference: the text has to outlive the map and stay unchanged while offsets are
    // being converted.
    const std::string& m_text;
    std::size_t m_base;
    bool m_ascii;
    std::size_t m_byte = 0;
    qint64 m_unit = 0;
};

std::string ToStd(const QStringRef& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

CMarkupSTL::CMarkupSTL(const char* text) { Read(text != nullptr ? std::string(text) : std::string()); }

CMarkupSTL::CMarkupSTL(const std::string& text) { Read(text); }

// Discards what was collected so far, so a text that fails halfway never leaves a partial tree.
void CMarkupSTL::Refuse(int line, int column, std::string reason) {
    m_elements.clear();
    m_source.clear();
    m_error.line = line;
    m_error.column = column;
    m_error.reason = std::move(reason);
}

void CMarkupSTL::Read(const std::string& text) {
    if (text.size() > kMaxTextSize) {
        Refuse(1, 1, "the text is longer than 32 MiB");
        return;
    }
    // The byte order mark is skipped for reading but stays in m_source, so stored offsets count
    // from the very first byte, mark included.
    const std::size_t base = StartsWith(text, 0, "\xEF\xBB\xBF") ? 3 : 0;
    bool ascii = true;
    const std::size_t bad = FindBadUtf8(text, base, &ascii);
    if (bad != std::string::npos) {
        const auto [line, column] = LineAndColumn(text, base, bad);
        Refuse(line, column, "the text is not UTF-8");
        return;
    }

    const std::vector<std::size_t> oddTags = FindOddTags(text, base);
    m_source = text;
    std::string renamed;
    if (!oddTags.empty()) {
        renamed = text;
        for (std::size_t at : oddTags) {
            const std::size_t nameAt = at + (text[at + 1] == '/' ? 2 : 1);
            renamed.replace(nameAt, kOddNameLength, kPrivateName);
        }
    }
    const std::string& readable = oddTags.empty() ? m_source : renamed;
    // The binary search relies on FindOddTags returning its offsets in ascending order.
    const auto isOddTag = [&oddTags](std::size_t at) { return std::binary_search(oddTags.begin(), oddTags.end(), at); };

    QXmlStreamReader reader(QString::fromUtf8(readable.data() + base, static_cast<int>(readable.size() - base)));
    // Without namespace processing a prefix is just part of the name, and an undeclared one is no
    // error.
    reader.setNamespaceProcessing(false);
    COffsetMap offsets(m_source, base, ascii);
    // The chain of elements not yet closed, outermost first. It holds indices because m_elements
    // may move its storage while growing.
    std::vector<int> open;
    // The reader's column counts the characters it took from the line, so it
    // names the character it stopped at.
    const auto refuseHere = [this, &reader](const std::string& reason) {
        // The reader's column can be 0 at the start of a line, while reported columns count from
        // 1.
        Refuse(static_cast<int>(reader.lineNumber()), std::max(1, static_cast<int>(reader.columnNumber())), reason);
    };

    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (reader.hasError()) {
            refuseHere(reader.errorString().toStdString());
            return;
        }
        switch (token) {
            // With no type definition a text cannot declare entities of its own. The predefined
            // ones and character references arrive as ordinary characters.
            case QXmlStreamReader::DTD:
                refuseHere("a document type definition is not accepted");
                return;
            case QXmlStreamReader::EntityReference:
                refuseHere("an entity reference is not accepted");
                return;
            case QXmlStreamReader::StartElement: {
                // Tested before the push, so an element at depth kMaxDepth is still accepted and
                // the next level is refused.
                if (static_cast<int>(open.size()) >= kMaxDepth) {
                    refuseHere("elements are nested deeper than 64 levels");
                    return;
                }
                const std::size_t tagEnd = offsets.ToByte(reader.characterOffset());
                // An attribute value holds no '<', so the last one before the
                // end of the start tag opens it.
                const std::size_t tagStart = m_source.rfind('<', tagEnd == 0 ? 0 : tagEnd - 1);
                SElement element;
                element.start = tagStart;
                element.name = isOddTag(tagStart) ? std::string(kOddName) : ToStd(reader.qualifiedName());
                const QXmlStreamAttributes attributes = reader.attributes();
                element.attributes.reserve(static_cast<std::size_t>(attributes.size()));
                for (const QXmlStreamAttribute& attribute : attributes) {
                    element.attributes.emplace_back(ToStd(attribute.qualifiedName()), ToStd(attribute.value()));
                }
                const int index = static_cast<int>(m_elements.size());
                if (!open.empty()) {
                    element.parent = open.back();
                    SElement& parent = m_elements[static_cast<std::size_t>(open.back())];
                    // An element with children keeps no text: what came before the first child is
                    // dropped here, and the flag blocks what follows. In <a>x<b/>y</a> the data of
                    // a ends up empty.
                    parent.hasChildren = true;
                    parent.data.clear();
                    // Remembering the last child lets a new one be linked without walking the
                    // sibling chain.
                    if (parent.lastChild == kNone) {
                        parent.firstChild = index;
                    } else {
                        m_elements[static_cast<std::size_t>(parent.lastChild)].nextSibling = index;
                    }
                    parent.lastChild = index;
                }
                // The reference to the parent must not be used after this, as growing the vector
                // can leave it dangling.
                m_elements.push_back(std::move(element));
                open.push_back(index);
                break;
            }
            case QXmlStreamReader::Characters:
                if (!open.empty()) {
                    SElement& current = m_elements[static_cast<std::size_t>(open.back())];
                    if (!current.hasChildren) {
                        // Appended because one text can come in several pieces, for instance
                        // around a comment. White space is kept as sent.
                        current.data += ToStd(reader.text());
                    }
                }
                break;
            case QXmlStreamReader::EndElement: {
                SElement& element = m_elements[static_cast<std::size_t>(open.back())];
                element.end = offsets.ToByte(reader.characterOffset());
                const std::size_t endTagStart = m_source.rfind('<', element.end == 0 ? 0 : element.end - 1);
                // The reader sees the private name for every renamed tag, so it would accept
                // 3GModuleNo closed by _GModuleNo; comparing both tags refuses that mix. For an
                // empty-element tag both offsets are the same.
                if (isOddTag(element.start) != isOddTag(endTagStart)) {
                    refuseHere("Opening and ending tag mismatch.");
                    return;
                }
                open.pop_back();
                if (open.empty()) {
                    // What follows the root is not read.
                    return;
                }
                break;
            }
            default:
                break;
        }
    }
    // Reached only when the root was never closed, since closing it returns from inside the loop.
    if (!reader.hasError() && m_elements.empty()) {
        refuseHere("there is no root element");
    } else if (!open.empty()) {
        refuseHere("Premature end of document.");
    }
}

int CMarkupSTL::FirstUnder(int parent) const {
    if (m_elements.empty()) {
        return kNone;
    }
    // At document level the one candidate is the root, which is the first element stored.
    return parent == kNone ? 0 : m_elements[static_cast<std::size_t>(parent)].firstChild;
}

int CMarkupSTL::FindFrom(int first, const std::string& name) const {
    for (int at = first; at != kNone; at = m_elements[static_cast<std::size_t>(at)].nextSibling) {
        // An empty name matches any element. Only siblings are visited, never their descendants.
        if (name.empty() || m_elements[static_cast<std::size_t>(at)].name == name) {
            return at;
        }
    }
    return kNone;
}

bool CMarkupSTL::FindElem(const std::string& name) {
    const int first =
        m_iPos == kNone ? FirstUnder(m_iPosParent) : m_elements[static_cast<std::size_t>(m_iPos)].nextSibling;
    const int found = FindFrom(first, name);
    // A miss moves nothing, so the next search starts from the same place. With siblings a, b, c
    // and b current, looking for a fails and c can still be found.
    if (found == kNone) {
        return false;
    }
    m_iPos = found;
    // The child position belonged to the previous element and would point into the wrong sibling
    // chain.
    m_iPosChild = kNone;
    return true;
}

bool CMarkupSTL::FindChildElem(const std::string& name) {
    // With no current element the first one at this level is taken, and it stays current even when
    // the child is then not found.
    if (m_iPos == kNone && !FindElem()) {
        return false;
    }
    const SElement& current = m_elements[static_cast<std::size_t>(m_iPos)];
    const int first =
        m_iPosChild == kNone ? current.firstChild : m_elements[static_cast<std::size_t>(m_iPosChild)].nextSibling;
    const int found = FindFrom(first, name);
    if (found == kNone) {
        return false;
    }
    m_iPosChild = found;
    return true;
}

bool CMarkupSTL::IntoElem() {
    if (m_iPos == kNone) {
        return false;
    }
    m_iPosParent = m_iPos;
    // The child found last becomes the current element, so FindElem goes on behind it; if there
    // was none, it starts at the first child.
    m_iPos = m_iPosChild;
    m_iPosChild = kNone;
    return true;
}

bool CMarkupSTL::OutOfElem() {
    if (m_iPosParent == kNone) {
        return false;
    }
    // Mirrors IntoElem: the element just left becomes the child position and its parent is current
    // again, so the next FindElem continues behind that parent.
    m_iPosChild = m_iPos;
    m_iPos = m_iPosParent;
    m_iPosParent = m_elements[static_cast<std::size_t>(m_iPosParent)].parent;
    return true;
}

std::string CMarkupSTL::GetTagName() const {
    return m_iPos == kNone ? std::string() : m_elements[static_cast<std::size_t>(m_iPos)].name;
}

std::string CMarkupSTL::GetChildTagName() const {
    return m_iPosChild == kNone ? std::string() : m_elements[static_cast<std::size_t>(m_iPosChild)].name;
}

std::string CMarkupSTL::x_GetData(int iPos) const {
    // An index outside the list, such as that of an unset position, yields an empty string; the
    // two getters below keep the same rule.
    if (iPos < 0 || static_cast<std::size_t>(iPos) >= m_elements.size()) {
        return std::string();
    }
    return m_elements[static_cast<std::size_t>(iPos)].data;
}

std::string CMarkupSTL::x_GetAttrib(int iPos, const std::string& name) const {
    if (iPos < 0 || static_cast<std::size_t>(iPos) >= m_elements.size()) {
        return std::string();
    }
    for (const auto& [key, value] : m_elements[static_cast<std::size_t>(iPos)].attributes) {
        if (key == name) {
            return value;
        }
    }
    // A missing attribute and one with an empty value look the same to the caller.
    return std::string();
}

std::string CMarkupSTL::x_GetSubDoc(int iPos) const {
    if (iPos < 0 || static_cast<std::size_t>(iPos) >= m_elements.size()) {
        return std::string();
    }
    const SElement& element = m_elements[static_cast<std::size_t>(iPos)];
    // Cuts the element out of the source, from its '<' to just past its last '>', so the result
    // can be parsed again with this element as root. In <a><b>1</b></a>, b starts at 3 and ends at
    // 11, giving the 8 bytes <b>1</b>.
    return m_source.substr(element.start, element.end - element.start);
}

}  // namespace KELO_CORE_NS
