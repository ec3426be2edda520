#pragma once
// A window's design table: the place of each control, by its system name, in twips relative
// to its container.
#include "platform/Twips.h"

#include <QHash>
#include <QString>
#include <cstddef>
#include <initializer_list>

namespace wizards
{

struct DesignEntry {
    const char *name;
    double left, top, width, height;
};

class DesignTable
{
  public:
    DesignTable(std::initializer_list<DesignEntry> entries);
    template <std::size_t N> explicit DesignTable(const DesignEntry (&entries)[N])
    {
        for (const DesignEntry &e : entries)
            add(e);
    }
    // Places computed rather than listed.
    void add(const QString &name, const platform::TwipRect &place) { places_.insert(name, place); }
    platform::TwipRect rect(const QString &name) const { return places_.value(name); }
    bool has(const QString &name) const { return places_.contains(name); }

  private:
    void add(const DesignEntry &e);

    QHash<QString, platform::TwipRect> places_;
};

} // namespace wizards
