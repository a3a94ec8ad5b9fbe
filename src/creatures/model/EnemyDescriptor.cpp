/*
 * Turns the catalogue document into rows keyed by name, reading each field through
 * EnemyDescriptor's own description.
 */
#include "creatures/model/EnemyDescriptor.h"

#include "core/model/Catalogue.h"
#include "kits/mvvm/FieldTable.h"

namespace zephyrant {

namespace {

EnemyDescriptor ReadRow(const DataNode& element) {
    // The name is read by itself because Describe leaves it out; the loop covers the rest, each
    // with its permitted range.
    EnemyDescriptor row{.Name = element.Get("Name")};
    ForEachField<EnemyDescriptor>([&](std::string_view name, auto field, const NumberRange& range) {
        Catalogue::Read(element, name, row.*field, range);
    });
    return row;
}

} // namespace

StringMap<EnemyDescriptor> ReadEnemyDescriptors(const DataNode& document) {
    StringMap<EnemyDescriptor> rows;
    Catalogue::ForEachElement(document, [&](const DataNode& element) {
        // Elements of other kinds are passed over without an error.
        if (element.Name != "Enemy")
            return;
        const EnemyDescriptor row = ReadRow(element);
        // emplace refuses a key already present, which is how a repeated name shows up.
        if (!rows.emplace(row.Name, row).second)
            element.Fail("a second enemy is named \"" + row.Name + "\"");
    });
    return rows;
}

} // namespace zephyrant
