#ifndef YK_CONFIG_PAGEKIT_CRECORDPAGE_H
#define YK_CONFIG_PAGEKIT_CRECORDPAGE_H

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"
#include "RecordListSlot.h"
#include "RecordSlot.h"

class QKeyEvent;
class QPushButton;

namespace YKConfig {

// Where a save was refused: the field, the text shown at it, and whether
// the focus moves there. No field: nothing refused. A page that showed the
// refusal its own way (at a table's row, or not at all) says so.
struct SPageRefusal {
    QWidget* field = nullptr;
    QString message;
    bool focus = true;
    bool shown = false;
    bool Refused() const { return field != nullptr; }
};

// A page that shows and saves device records, with the library's page rule
// in one place: every slot is read on each visit (the hub's copy answers
// after the first read, so the device is asked once and unsent edits go);
// a failed read is shown once and that slot is never sent; Apply is off
// while no slot was ever read; Save takes the form from the widgets through
// the page's rules, stops at a refusal's field, or stores and sends each
// read slot whose bytes changed and then asks the reboot question when the
// device wants one. Return, Enter and Select save as Apply does.
class CRecordPage : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    CRecordPage(QWidget* parent, bool bottomVisible, bool okVisible, bool cancelVisible, bool leftVisible,
                bool keepTexts);
    ~CRecordPage() override;

    // The context from the window that made the page; its hub wins over one
    // set before.
    void SetPageContext(const CPageContext& context) override;
    const CPageContext& Context() const { return m_context; }
    void SetDevConfigUnify(CDevConfigUnify* hub) override;

    // The visit: reads the slots and shows them. True when every slot was
    // read.
    bool ShowWnd() override;
    void Save();

    bool AnySlotRead() const;
    // A new login of the window: every slot is as never read, so bytes read
    // under the old one never go out after a read under the new one failed.
    void ForgetSlots();
    // Whether the last visit read every slot.
    bool LastVisitRead() const { return m_lastVisitRead; }
    // The button that saves, and the config ids of the page's slots, for
    // the hosts and tests that check every page alike.
    QPushButton* SaveButton() { return ApplyButton(); }
    std::vector<int> SlotConfigIds() const;
    // Named when a slot's setting is one the device lacks; the page is then
    // disabled. Empty: the page is disabled without a word.
    void SetNotSupportedText(const QString& text) { m_notSupported = text; }

protected:
    // For a page drawn with the dialog frame's own margins and close button
    // (the matrix control panel's), which the other constructor takes away.
    CRecordPage(QWidget* parent, bool bottomVisible, bool okVisible, bool cancelVisible, bool leftVisible,
                bool keepTexts, SKeepFrame);

    // What the sends of one save came to: whether one failed (and was
    // named), whether the device took changed bytes, and whether it wants a
    // reboot for them.
    struct SPageSent {
        bool failed = false;
        bool changed = false;
        bool reboot = false;
    };

    // A slot of the page. With `wanted`, the slot is one only some devices
    // have (a setting their documents offer, an input they report): a visit
    // that finds it unwanted neither reads nor names it, and no save sends
    // it.
    template <class Accessor>
    CRecordSlot<Accessor>& AddSlot(int channel = -1, std::function<bool()> wanted = {}) {
        auto entry = std::make_unique<CSlotEntry<Accessor>>(m_context.Hub(), channel);
        entry->wanted = std::move(wanted);
        CRecordSlot<Accessor>& slot = entry->slot;
        m_slots.push_back(std::move(entry));
        return slot;
    }
    // A slot of a device-sized list, read and guarded as any other.
    template <class Accessor>
    CRecordListSlot<Accessor>& AddListSlot(std::function<bool()> wanted = {}) {
        auto entry = std::make_unique<CListSlotEntry<Accessor>>(m_context.Hub());
        entry->wanted = std::move(wanted);
        CRecordListSlot<Accessor>& slot = entry->slot;
        m_slots.push_back(std::move(entry));
        return slot;
    }

    // A slot of the point the operator picks (a port, a user, a zone, a
    // trigger, a siren, a sensor): `point` names the record's channel at
    // each read, so a visit reads the picked point's record and ShowPoint
    // the next pick's, each guarded as any other slot. While `wanted` says
    // no (nothing picked, a panel without such points) the slot is neither
    // read, named nor sent. A `live` slot (a reading that changes on the
    // device) asks the device at each read rather than the hub's copy.
    template <class Accessor>
    CRecordSlot<Accessor>& AddPointSlot(std::function<int()> point, std::function<bool()> wanted = {},
                                        bool live = false) {
        return AddRefreshedPointSlot<Accessor>(std::move(point), std::move(wanted), [live] { return live; });
    }
    // A point slot whose read asks the device again while `fresh` says so
    // (a record the device changed behind the hub's copy, as a move of
    // zones between subsystems does), and the hub's copy otherwise.
    template <class Accessor>
    CRecordSlot<Accessor>& AddRefreshedPointSlot(std::function<int()> point, std::function<bool()> wanted,
                                                 std::function<bool()> fresh) {
        static_assert(CRecordSlot<Accessor>::Row::kPerChannel, "a point is a record's channel");
        auto made = [point = std::move(point)](CDevConfigUnify* hub) { return CRecordSlot<Accessor>(hub, point()); };
        return AddPickedSlot<Accessor>(std::move(made), std::move(wanted), std::move(fresh));
    }
    // The same for a batch row, whose point is the condition that names
    // its record (a channel's variable).
    template <class Accessor>
    CRecordSlot<Accessor>& AddConditionPointSlot(std::function<typename RecordRow<Accessor>::Condition()> condition,
                                                 std::function<bool()> wanted = {}, bool live = false) {
        static_assert(CRecordSlot<Accessor>::Row::kBatch, "a condition names a batch row's record");
        auto made = [condition = std::move(condition)](CDevConfigUnify* hub) {
            CRecordSlot<Accessor> slot(hub, -1);
            slot.SetCondition(condition());
            return slot;
        };
        return AddPickedSlot<Accessor>(std::move(made), std::move(wanted), [live] { return live; });
    }
    // The operator picked another point: the slots read what they stand for
    // now, a failed read is told once and that slot is not sent, and the
    // form shows what was read, as on a visit.
    bool ShowPoint() { return CRecordPage::ShowWnd(); }

    // Shows the slots' records; called after every visit once any slot was
    // read.
    virtual void ShowForm() = 0;
    // Reads the widgets, checks them through the page's rules and, when
    // nothing is refused, puts the stored records into their slots.
    virtual SPageRefusal FormFromWidgets() = 0;
    // The setting's name in "Get <name> failed."; empty: the last error
    // alone.
    virtual QString ReadFailureName() const { return QString(); }
    // The name for a failed read of one slot, for a page whose records are
    // named each on its own; the page's name by default.
    virtual QString ReadFailureNameOf(int configId) const {
        (void)configId;
        return ReadFailureName();
    }
    // The whole sentence told before the last error for a failed read of
    // one slot, for a device whose page has always named it so; empty: the
    // name's "Get <name> failed.".
    virtual QString ReadFailureTextOf(int configId) const {
        (void)configId;
        return QString();
    }
    // The title of the one box a visit names every failed read in, for a
    // page whose records are named each on its own; empty: the first
    // failure alone is shown.
    virtual QString ReadFailuresTitle() const { return QString(); }
    // The setting's name in "Save <name> failed."; empty: the last error
    // alone. A send fails on the record a read names, so the read's name
    // by default.
    virtual QString SaveFailureName() const { return ReadFailureName(); }
    // The name for a failed send of one slot; the page's name by default.
    virtual QString SaveFailureNameOf(int configId) const {
        (void)configId;
        return SaveFailureName();
    }
    // The widget the read and send failures are told over; the page itself
    // by default.
    virtual QWidget* ReportParent() { return this; }
    // For a page that shows one channel at a time: every slot stands for
    // `channel` now (a batch row's keeps its condition), and nothing an
    // earlier visit read counts until the next read.
    void PointSlots(int channel);
    // Whether Save sends every read slot even when its bytes did not change.
    virtual bool SendsUnchanged() const { return false; }
    // Sends the wanted slots in order, each read one whose bytes changed;
    // the first failure is named and ends the save. A page whose records go
    // out by rules of its own (several failures told in one box, a reboot
    // judged field by field) sends them here through its slots, which still
    // never send a record that was not read.
    virtual SPageSent SendSlots();
    // Tells that the send of slot `configId` failed: "Save <name> failed."
    // with the last error, or the last error alone where the page names no
    // setting.
    virtual void TellSaveFailed(int configId);
    // The button that saves; the dialog frame's confirm button by default.
    virtual QPushButton* ApplyButton();
    // The question asked after a send the device wants a reboot for; empty:
    // the standard one.
    virtual QString RebootQuestion() const { return QString(); }
    // Called once every slot went out or was found unchanged; `changed`
    // tells whether the device took changed bytes. A page whose device
    // names its own reboot rule asks its own question here and returns
    // true, and the base then asks none.
    virtual bool AfterSend(bool changed) {
        (void)changed;
        return false;
    }

    void keyPressEvent(QKeyEvent* e) override;

    // Whether a slot the device answers "not supported" for is told as a
    // failed read, and the page stays usable, rather than disabled without
    // a word: for a page whose device refuses a record it has.
    virtual bool ReportsLackingAsFailure() const { return false; }
    // Whether a slot the device lacks disables the page; a page that only
    // hides that part and keeps the rest usable says no.
    virtual bool DisablesWhenLacking() const { return true; }
    // Called during a visit for each wanted slot the device lacks, on a page
    // that stays usable without it: the page may tell it in words of its own.
    // Nothing by default.
    virtual void TellLacking(int configId) { (void)configId; }
    // Whether the page holds records it may save, which turns Apply on and
    // lets Save go on: any slot read, by default. A page that also saves a
    // record it keeps outside its slots says when that one counts.
    virtual bool HoldsRecords() const { return AnySlotRead(); }

private:
    class ISlotEntry {
    public:
        virtual ~ISlotEntry() = default;
        virtual SSlotReadResult Read() = 0;
        virtual SSlotSendResult Send(bool evenUnchanged) = 0;
        virtual bool WasRead() const = 0;
        virtual bool NeedsReboot() const = 0;
        virtual void Bind(CDevConfigUnify* hub) = 0;
        virtual void Clear() = 0;
        virtual void Point(CDevConfigUnify* hub, int channel) = 0;
        virtual int ConfigId() const = 0;
        bool Wanted() const { return !wanted || wanted(); }
        std::function<bool()> wanted;
    };
    template <class Accessor>
    class CSlotEntry : public ISlotEntry {
    public:
        CSlotEntry(CDevConfigUnify* hub, int channel) : slot(hub, channel) {}
        SSlotReadResult Read() override { return slot.Read(); }
        SSlotSendResult Send(bool evenUnchanged) override { return slot.Send(evenUnchanged); }
        bool WasRead() const override { return slot.WasRead(); }
        bool NeedsReboot() const override { return slot.NeedsReboot(); }
        void Bind(CDevConfigUnify* hub) override { slot.Bind(hub); }
        void Clear() override { slot.Clear(); }
        void Point(CDevConfigUnify* hub, int channel) override {
            if constexpr (CRecordSlot<Accessor>::Row::kPerChannel) {
                slot = CRecordSlot<Accessor>(hub, channel);
            } else {
                slot.Bind(hub);
                slot.Clear();
            }
        }
        int ConfigId() const override { return CRecordSlot<Accessor>::ConfigId(); }
        CRecordSlot<Accessor> slot;
    };
    template <class Accessor>
    class CListSlotEntry : public ISlotEntry {
    public:
        explicit CListSlotEntry(CDevConfigUnify* hub) : slot(hub) {}
        SSlotReadResult Read() override { return slot.Read(); }
        SSlotSendResult Send(bool evenUnchanged) override { return slot.Send(evenUnchanged); }
        bool WasRead() const override { return slot.WasRead(); }
        bool NeedsReboot() const override { return slot.NeedsReboot(); }
        void Bind(CDevConfigUnify* hub) override { slot.Bind(hub); }
        void Clear() override { slot.Clear(); }
        // A whole-device list stands for every channel alike.
        void Point(CDevConfigUnify* hub, int) override {
            slot.Bind(hub);
            slot.Clear();
        }
        int ConfigId() const override { return CRecordListSlot<Accessor>::ConfigId(); }
        CRecordListSlot<Accessor> slot;
    };

    template <class Accessor>
    class CPointSlotEntry : public ISlotEntry {
    public:
        using Maker = std::function<CRecordSlot<Accessor>(CDevConfigUnify*)>;
        CPointSlotEntry(CDevConfigUnify* hub, Maker made, std::function<bool()> live)
            : slot(hub, -1), m_hub(hub), m_made(std::move(made)), m_live(std::move(live)) {}
        // A slot made afresh for the point picked now: bytes read for an
        // earlier pick never stand for this one.
        SSlotReadResult Read() override {
            slot = m_made(m_hub);
            return slot.Read(m_live());
        }
        SSlotSendResult Send(bool evenUnchanged) override { return slot.Send(evenUnchanged); }
        bool WasRead() const override { return slot.WasRead(); }
        bool NeedsReboot() const override { return slot.NeedsReboot(); }
        void Bind(CDevConfigUnify* hub) override {
            m_hub = hub;
            slot.Bind(hub);
        }
        void Clear() override { slot.Clear(); }
        // It follows the operator's pick, not the page's channel.
        void Point(CDevConfigUnify* hub, int) override {
            Bind(hub);
            slot.Clear();
        }
        int ConfigId() const override { return CRecordSlot<Accessor>::ConfigId(); }
        CRecordSlot<Accessor> slot;

    private:
        CDevConfigUnify* m_hub;
        Maker m_made;
        std::function<bool()> m_live;
    };

    template <class Accessor>
    CRecordSlot<Accessor>& AddPickedSlot(typename CPointSlotEntry<Accessor>::Maker made, std::function<bool()> wanted,
                                         std::function<bool()> live) {
        auto entry = std::make_unique<CPointSlotEntry<Accessor>>(m_context.Hub(), std::move(made), std::move(live));
        entry->wanted = std::move(wanted);
        CRecordSlot<Accessor>& slot = entry->slot;
        m_slots.push_back(std::move(entry));
        return slot;
    }

    void UpdateApply();

    CPageContext m_context;
    std::vector<std::unique_ptr<ISlotEntry>> m_slots;
    QString m_notSupported;
    bool m_lastVisitRead = false;
};

}  // namespace YKConfig

#endif
