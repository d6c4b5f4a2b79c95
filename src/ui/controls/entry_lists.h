#pragma once
// A list of the choice (groups, categories, grades) shows the entries the
// core gives it: filled again only when they differ from what it holds,
// then the chosen row shown, without running the list's handler.

#include "core/catalogue/catalogue.h"

#include <vector>

namespace ui {

class DropList;
class ListBox;

void showEntries(ListBox *list, const std::vector<cat::Entry> &entries, int chosen);
void showEntries(DropList *list, const std::vector<cat::Entry> &entries, int chosen);

// An edition list: every edition the program knows, in list order, each
// with its orders and dates as its tooltip.
void fillEditions(DropList *list);

} // namespace ui
