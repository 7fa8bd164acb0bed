#include "Public/ClientRestoreMgr.h"

#include "Public/CClientReaderProperty.h"
#include "Public/CClientWriterProperty.h"
#include "Public/CGenericDS.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// An attribute as a number, -1 when it is missing or empty.
int NumberAttribute(const CGenericDS& element, const char* name) {
    int value = -1;
    element.GetAttribute(QString::fromLatin1(name), value);
    return value;
}

// The screen that a remembered number names; the primary screen for a
// number that names none.
QRect ScreenOf(int number, const QVector<QRect>& screens) {
    if (screens.isEmpty()) {
        return QRect();
    }
    return number >= 0 && number < screens.size() ? screens.at(number) : screens.first();
}

}  // namespace

ClientRestoreMgr::~ClientRestoreMgr() { Clear(); }

namespace {

QList<QScreen*> ScreensPrimaryFirst() {
    QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr && screens.removeOne(primary)) {
        screens.prepend(primary);
    }
    return screens;
}

}  // namespace

QVector<QRect> ClientRestoreMgr::CurrentScreens() {
    QVector<QRect> rects;
    for (const QScreen* screen : ScreensPrimaryFirst()) {
        rects.append(screen->geometry());
    }
    return rects;
}

int ClientRestoreMgr::RestoredYPos(int y, int screen, const QVector<QRect>& screens) {
    if (screens.isEmpty()) {
        return y;
    }
    const int index = std::min(screen, static_cast<int>(screens.size())) - 1;
    return y < ScreenOf(index, screens).height() ? y : 0;
}

bool ClientRestoreMgr::LoadXml(const QString& path) { return LoadXml(path, CurrentScreens()); }

bool ClientRestoreMgr::LoadXml(const QString& path, const QVector<QRect>& screens) {
    m_loaded = false;
    CGenericDS root;
    if (!root.LoadXML(path)) {
        return false;
    }
    const int count = root.GetNumberOfChildren();
    for (int i = 0; i < count; ++i) {
        const CGenericDS views = root.GetChild(i);
        if (views.tagName() != QLatin1String("Views")) {
            continue;
        }
        auto reader = std::make_unique<CClientReaderProperty>();
        const int screen = NumberAttribute(views, "Screen");
        reader->SetScreenNumber(screen);
        reader->SetCurrentValue(static_cast<FrameType>(NumberAttribute(views, "ViewType")));
        reader->SetWindowFullScreen(NumberAttribute(views, "WindowFullScreen") != 0);
        reader->SetWindowMaximized(NumberAttribute(views, "WindowMaximized") != 0);
        reader->SetXPos(NumberAttribute(views, "X"));
        reader->SetYPos(RestoredYPos(NumberAttribute(views, "Y"), screen, screens));
        reader->SetWidth(NumberAttribute(views, "Width"));
        reader->SetHeight(NumberAttribute(views, "Height"));
        const int pages = views.GetNumberOfChildren();
        for (int p = 0; p < pages; ++p) {
            int type = -1;
            views.GetChild(p).GetValue(type);
            // A page belongs to one window: the first that lists it keeps it.
            if (!IsHasValue(static_cast<FrameType>(type))) {
                reader->AddValue(static_cast<FrameType>(type));
            }
        }
        m_readers.append(reader.release());
    }
    m_loaded = true;
    return true;
}

bool ClientRestoreMgr::SaveXml(const QString& path) const {
    CGenericDS root;
    root.CreateASRoot("Kelo-7310");
    const QList<QScreen*> screens = ScreensPrimaryFirst();
    for (const CClientWriterProperty* writer : m_writers) {
        CGenericDS views = root.CreateChild("Views");
        const QWidget* window = writer->GetParentWnd();
        int screen = -1;
        if (window != nullptr) {
            screen = screens.indexOf(window->screen());
        }
        const auto number = [](int value) { return QString::number(value); };
        views.SetAttribute(QStringLiteral("Screen"), number(screen));
        views.SetAttribute(QStringLiteral("ViewType"), number(writer->GetCurrentValue()));
        views.SetAttribute(QStringLiteral("WindowFullScreen"),
                           number(window != nullptr && window->isFullScreen() ? 1 : 0));
        views.SetAttribute(QStringLiteral("WindowMaximized"),
                           number(window != nullptr && window->isMaximized() ? 1 : 0));
        // A frame that is already gone leaves its pages and nothing else.
        views.SetAttribute(QStringLiteral("X"), number(window != nullptr ? window->pos().x() : -1));
        views.SetAttribute(QStringLiteral("Y"), number(window != nullptr ? window->pos().y() : -1));
        views.SetAttribute(QStringLiteral("Width"), number(window != nullptr ? window->width() : -1));
        views.SetAttribute(QStringLiteral("Height"), number(window != nullptr ? window->height() : -1));
        for (FrameType type : writer->GetValues()) {
            views.CreateChild("View").SetValue(std::to_string(static_cast<int>(type)));
        }
    }
    return root.SaveXML(path);
}

void ClientRestoreMgr::Clear() {
    // Out of the vectors first: a record may delete its frame, and the
    // frame's destructor comes back through RemoveWnd.
    QVector<CClientReaderProperty*> readers;
    readers.swap(m_readers);
    QVector<CClientWriterProperty*> writers;
    writers.swap(m_writers);
    qDeleteAll(readers);
    qDeleteAll(writers);
}

CClientReaderProperty* ClientRestoreMgr::GetReaderProperty(int index) const {
    return index >= 0 && index < m_readers.size() ? m_readers.at(index) : nullptr;
}

CClientReaderProperty* ClientRestoreMgr::GetAvailableReaderProperty(int index) const {
    return GetAvailableReaderProperty(index, CurrentScreens());
}

CClientReaderProperty* ClientRestoreMgr::GetAvailableReaderProperty(int index, const QVector<QRect>& screens) const {
    CClientReaderProperty* reader = GetReaderProperty(index);
    if (reader == nullptr) {
        return nullptr;
    }
    const QRect window(reader->GetXPos(), reader->GetYPos(), reader->GetWidth(), reader->GetHeight());
    // A record without a valid size lies on no screen.
    const bool sized = reader->GetWidth() > 0 && reader->GetHeight() > 0;
    if (!sized || !window.intersects(ScreenOf(reader->GetScreenNumber(), screens))) {
        reader->SetXPos(0);
        reader->SetYPos(0);
        reader->SetScreenNumber(0);
    }
    return reader;
}

bool ClientRestoreMgr::IsHasValue(FrameType type) const {
    return std::any_of(m_readers.begin(), m_readers.end(),
                       [type](const CClientReaderProperty* reader) { return reader->IsHasValue(type); });
}

void ClientRestoreMgr::RecordWnd(int id, QWidget* window, QWidget* parent) {
    auto* writer = new CClientWriterProperty;
    writer->SetWnd(id, window, parent);
    m_writers.append(writer);
}

void ClientRestoreMgr::RemoveWnd(int id) {
    const auto found = std::find_if(m_writers.begin(), m_writers.end(),
                                    [id](const CClientWriterProperty* writer) { return writer->GetWndId() == id; });
    if (found == m_writers.end()) {
        return;
    }
    CClientWriterProperty* writer = *found;
    m_writers.erase(found);
    // The caller is usually the frame's own destructor: the record must not
    // delete it again.
    writer->ReleaseWnd();
    delete writer;
}

CClientWriterProperty* ClientRestoreMgr::FindWriter(int id) const {
    for (CClientWriterProperty* writer : m_writers) {
        if (writer->GetWndId() == id) {
            return writer;
        }
    }
    return nullptr;
}

CClientWriterProperty* ClientRestoreMgr::FindWriterByValue(FrameType type) const {
    for (CClientWriterProperty* writer : m_writers) {
        if (writer->IsHasValue(type)) {
            return writer;
        }
    }
    return nullptr;
}

QWidget* ClientRestoreMgr::GetWndById(int id) const {
    const CClientWriterProperty* writer = FindWriter(id);
    return writer != nullptr ? writer->GetWnd() : nullptr;
}

QWidget* ClientRestoreMgr::GetParentWndById(int id) const {
    const CClientWriterProperty* writer = FindWriter(id);
    return writer != nullptr ? writer->GetParentWnd() : nullptr;
}

int ClientRestoreMgr::FindValue(FrameType type) const {
    const CClientWriterProperty* writer = FindWriterByValue(type);
    return writer != nullptr ? writer->GetWndId() : -1;
}

QWidget* ClientRestoreMgr::GetWndByValue(FrameType type) const {
    const CClientWriterProperty* writer = FindWriterByValue(type);
    return writer != nullptr ? writer->GetWnd() : nullptr;
}

QWidget* ClientRestoreMgr::GetParentWndByValue(FrameType type) const {
    const CClientWriterProperty* writer = FindWriterByValue(type);
    return writer != nullptr ? writer->GetParentWnd() : nullptr;
}

void ClientRestoreMgr::SetCurrentValue(int id, FrameType type) {
    for (CClientWriterProperty* writer : m_writers) {
        if (writer->GetWndId() == id) {
            writer->SetCurrentValue(type);
        }
    }
}

ClientRestoreMgr::FrameType ClientRestoreMgr::GetCurrentValue(int id) const {
    const CClientWriterProperty* writer = FindWriter(id);
    return writer != nullptr ? writer->GetCurrentValue() : qKelo7310::struFrameTypeData::NoFrame;
}

void ClientRestoreMgr::InsertValue(int id, int index, FrameType type) {
    for (CClientWriterProperty* writer : m_writers) {
        writer->RemoveValue(type);
        if (writer->GetWndId() == id) {
            writer->InsertValue(index, type);
            return;
        }
    }
}

void ClientRestoreMgr::RemoveValue(int id, FrameType type) {
    if (CClientWriterProperty* writer = FindWriter(id)) {
        writer->RemoveValue(type);
    }
}

void ClientRestoreMgr::MoveValue(int id, int from, int to) {
    if (CClientWriterProperty* writer = FindWriter(id)) {
        writer->MoveValue(from, to);
    }
}

QList<ClientRestoreMgr::FrameType> ClientRestoreMgr::Values(int id) const {
    const CClientWriterProperty* writer = FindWriter(id);
    return writer != nullptr ? writer->GetValues() : QList<FrameType>();
}
