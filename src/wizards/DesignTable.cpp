/*
 * Builds a design table from listed entries, keying each twip rectangle by the entry's Latin-1
 * name.
 */
#include "wizards/DesignTable.h"

namespace wizards
{

DesignTable::DesignTable(std::initializer_list<DesignEntry> entries)
{
    for (const DesignEntry &e : entries)
        add(e);
}

void DesignTable::add(const DesignEntry &e)
{
    places_.insert(QString::fromLatin1(e.name), {e.left, e.top, e.width, e.height});
}

} // namespace wizards
