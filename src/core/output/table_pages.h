#pragma once
// The pages of any table as it is printed or saved as PDF: on A4, the title
// and the lines that say where the table comes from, then the header and the
// rows laid in columns from the right, as many pages as the rows need, the
// header again at the top of each. Built as plain data like the step table's
// page (scale_page.h), so the pages can be checked without paper.

#include "core/output/scale_page.h"
#include "core/output/table_export.h"

namespace print {

// The pages of a table. The type is as large as lets every column fit the
// page's width, upright if it can at that size, else across; a table too
// wide even at the smallest size is laid across at it, every column
// narrowed by the same share.
Document tablePages(const exporting::Table &table);

// The pages a table is printed on and saved as PDF, both the same, as its
// layout says: a grade's step table on the scale's page (scalePage), any
// other table in columns (tablePages).
Document pagesOf(const exporting::Table &table);

// The question asked before a table is printed: "هل تريد طباعة " and the
// table's title.
QString printQuestion(const exporting::Table &table);

} // namespace print
