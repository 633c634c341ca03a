// ZoScrPad: the script pad control, the host's way into the script dialog. It writes the
// dialog's script block around the host document's selection and hands back the undo
// snapshot in scrTagInsert.
#pragma once

#include "Modules/Common/InsertingControl.h"

#include <functional>

namespace zova::scrpad {

class ZoScrPad : public InsertingControl {
public:
    static constexpr int32_t idCreateScript = 0x60030012;
    static constexpr int32_t idCreateScriptForEvent = 0x60030013;
    static constexpr int32_t idScrTagInsert = 1;

    ZoScrPad();
    ~ZoScrPad() override;

    static const DispatchTable<ZoScrPad>& table();
    static const MemberTable& eventTable();
    const MemberTable& memberTable() const override { return table().table(); }
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        return table().invoke(*this, id, kind, args);
    }

    // Wraps the document's selection in the script block built by the dialog and raises
    // scrTagInsert.
    void CreateScript(const Variant& DefaultScriptText);
    // Replaces the whole document with the script typed in the dialog; no event.
    void CreateScriptForEvent(const Variant& DefaultScriptText);

private:
    friend struct ZoScrPadProbe;

    // The steps around the modal script dialog; `insert` gets its result after Insert.
    void runScriptDialog(const Variant& DefaultScriptText,
                         const std::function<void(const String&)>& insert);
    // Writes `block` followed by the old selection, then the comment closer and
    // `closingTag`, in place of the selection.
    void InsertScriptBlock(const String& block, const String& closingTag);
};

} // namespace zova::scrpad
