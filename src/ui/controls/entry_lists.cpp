/*
 * Compares the codes and texts a list holds with the entries given, through one template serving
 * both list classes, and rebuilds the list on a mismatch.
 */
#include "ui/controls/entry_lists.h"

#include "core/editions/editions.h"
#include "ui/controls/drop_list.h"
#include "ui/controls/list_box.h"

namespace ui {
namespace {

template <typename List, typename TextOf>
void show(List *list, const std::vector<cat::Entry> &entries, int chosen, TextOf textOf)
{
    // Equal counts keep the row index within entries in the loop below.
    bool same = list->count() == int(entries.size());
    for (int row = 0; same && row < list->count(); ++row) {
        const cat::Entry &entry = entries[std::size_t(row)];
        same = list->code(row) == entry.code && textOf(list, row) == entry.text;
    }
    if (!same) {
        list->clearEntries();
        for (const cat::Entry &entry : entries)
            list->addEntry(entry.text.toString(), entry.code);
    }
    // A DropList ignores a row it lacks, such as -1, so a list not refilled keeps its earlier
    // selection.
    list->showRow(chosen);
}

} // namespace

void showEntries(ListBox *list, const std::vector<cat::Entry> &entries, int chosen)
{
    show(list, entries, chosen, [](const ListBox *l, int row) { return l->entryText(row); });
}

void showEntries(DropList *list, const std::vector<cat::Entry> &entries, int chosen)
{
    show(list, entries, chosen, [](const DropList *l, int row) { return l->itemText(row); });
}

void fillEditions(DropList *list)
{
    for (const editions::Edition *edition : editions::all()) {
        const int row = list->count();
        // The code is the row number: 0, 1, 2 from an empty list, continuing after entries already
        // there.
        list->addEntry(edition->name.toString(), row);
        list->setItemData(row, edition->source.toString(), Qt::ToolTipRole);
    }
}

} // namespace ui
