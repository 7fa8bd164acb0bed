#include "CBackgroundReader.h"

#include <new>

#include "CPageContext.h"
#include "CYKRemErrorCode.h"

namespace YKConfig {

CBackgroundReader::CBackgroundReader() = default;

CBackgroundReader::~CBackgroundReader() { Drop(); }

void CBackgroundReader::Drop() {
    if (m_wanted != nullptr) {
        *m_wanted = false;
    }
    m_thread.reset();
    m_unread.clear();
    m_errorless.clear();
    m_firstUnread.Clear();
}

void CBackgroundReader::NoteUnread(int channel) {
    // The GUI thread's pair belongs to a failure of its own, but not to a
    // worker's that left none: that one is told without an error.
    if (m_unread.empty() && m_errorless.count(channel) == 0) {
        m_firstUnread.Keep(channel);
    }
    m_unread.push_back(channel);
}

void CBackgroundReader::TellUnread(const CPageContext& context, QWidget* page, const QString& text) const {
    if (m_unread.empty()) {
        return;
    }
    if (m_firstUnread.Adopt(m_unread.front()) && !context.LastErrorText(page, text).isEmpty()) {
        context.ShowLastError(page, text);
    } else {
        context.Inform(page, text, tr("Error"));
    }
}

void CBackgroundReader::Stop() {
    // Its stop's own report, which comes at once, is unwanted as well.
    if (m_wanted != nullptr) {
        *m_wanted = false;
    }
    if (m_thread != nullptr) {
        m_thread->ExceptionStopByUser();
    }
}

ConfigWithDevThread* CBackgroundReader::Start(CDevConfigUnify* hub, Arrived arrived, Ended ended) {
    Drop();
    std::unique_ptr<ConfigWithDevThread> thread(new (std::nothrow) ConfigWithDevThread());
    std::shared_ptr<bool> wanted(new (std::nothrow) bool(true));
    if (thread == nullptr || wanted == nullptr) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        return nullptr;
    }
    thread->SetConfigUnify(hub);
    ConfigWithDevThread* reader = thread.get();
    // While the fill is wanted its thread is there: only Drop deletes it,
    // and it unwants the fill first.
    QObject::connect(reader, &ConfigWithDevThread::ConfigWithDevByChannel, &m_receiver,
                     [this, reader, wanted, arrived](int state, int channel) {
                         if (!*wanted || reader->StoppedWithWindow()) {
                             return;
                         }
                         // A step that failed before any call recorded an
                         // error leaves the GUI thread's pair as some call of
                         // its own left it.
                         if (state != 0 && !reader->AdoptFailureOf(channel)) {
                             m_errorless.insert(channel);
                         }
                         arrived(state, channel);
                     });
    QObject::connect(reader, &ConfigWithDevThread::ConfigWithDevByAll, &m_receiver,
                     [reader, wanted, ended](ZUL_INT32 state) {
                         if (!*wanted || reader->StoppedWithWindow()) {
                             return;
                         }
                         if (state == 1) {
                             reader->AdoptLastFailure();
                         }
                         ended(state);
                     });
    m_thread = std::move(thread);
    m_wanted = std::move(wanted);
    return reader;
}

}  // namespace YKConfig
