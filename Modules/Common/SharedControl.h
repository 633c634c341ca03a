// The control pattern every control of the system follows with its own property table:
// property reads and writes with the change report, initialisation, the property bag,
// the ambient font, the fixed size and the end.
#pragma once

#include "PropertyTable.h"

#include "Platform/Automation/Dispatch.h"

namespace zova {

class SharedControl : public Control {
public:
    SharedControl(const ControlTable& table, const MemberTable& events);

    const ControlTable& propertyTable() const { return table_; }
    // Index of the property with that name in the table; 438 when there is none.
    size_t propertyIndex(StringView name) const;

    // The property read: the instance field, or the ControlSettings copy for a property
    // the instance does not keep.
    Variant propertyGet(size_t index) const;
    // The property write: instance field, ControlSettings copy, then the change report.
    void propertyPut(size_t index, const Variant& value);

    void initProperties() override;
    void readProperties(const PropertyBag& bag) override;
    void writeProperties(PropertyBag& bag) override;
    void ambientChanged(StringView name) override;
    SizeTwips resize(SizeTwips asked) override;
    void terminate() override;

    // The get and put (or putref) members of the table's properties, in table order.
    template <class T> static std::vector<Binding<T>> propertyBindings(const ControlTable& table);

protected:
    // Stores a value as a property write does, without the change report.
    void store(size_t index, const Variant& value);

private:
    Variant defaultOf(const PropertySpec& p) const;
    String ambientFontName() const;

    const ControlTable& table_;
    std::vector<Variant> values_;
};

template <class T>
std::vector<Binding<T>> SharedControl::propertyBindings(const ControlTable& table) {
    std::vector<Binding<T>> out;
    for (size_t i = 0; i < table.properties.size(); ++i) {
        const auto& p = table.properties[i];
        if (p.id == 0)
            continue;
        const std::string name = toUtf8(p.name);
        const auto put =
            p.type == VarType::Object ? MemberKind::PropertyPutRef : MemberKind::PropertyPut;
        out.push_back({{name, p.id, MemberKind::PropertyGet, {}, p.type},
                       [i](T& self, CallArgs&) { return self.propertyGet(i); }});
        out.push_back({{name, p.id, put, {}, p.type}, [i](T& self, CallArgs& a) {
                           self.propertyPut(i, a.value());
                           return Variant();
                       }});
    }
    return out;
}

} // namespace zova
