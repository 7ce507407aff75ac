#pragma once
// One TypeRecord per component class: its type name ("class Transform2D", "struct PowerUps")
// and the record of its direct base. The address of a class's record is the key of its
// component in an object's component map, and the map is ordered by the record's position
// in one fixed list of class names (kept in TypeRecord.cpp as data, so the engine never
// needs a game header). That position decides the order in which an object's components
// update, initialise, wake, are written and are deleted.
//
// Names that are not in the list (test-only classes, say) sort after every listed name,
// among themselves by name.
#include <cstddef>
#include <string>

class TypeRecord
{
public:
    // typeName: the word "class" or "struct", one blank, then the plain class name.
    TypeRecord(std::string typeName, const TypeRecord* parent);

    // A copy of the type name, e.g. "class Transform2D".
    std::string GetName() const { return mName; }
    // The name without its "class " or "struct " prefix: the builder-table key.
    std::string GetPlainName() const;
    const TypeRecord* GetParent() const { return mParent; }
    // Whether the direct parent's type name equals typeName ("class ColliderComponent").
    bool HasParent(const std::string& typeName) const;
    // Position in the fixed order; UnlistedPosition() for names outside the list.
    std::size_t GetPosition() const { return mPosition; }

    // The fixed position of a plain class name, UnlistedPosition() when it is not listed.
    static std::size_t PositionOf(const std::string& plainName);
    static std::size_t UnlistedPosition();
    // The number of names in the fixed order.
    static std::size_t ListedCount();
    // The plain name at a position of the fixed order.
    static const char* ListedName(std::size_t position);

private:
    std::string mName;
    const TypeRecord* mParent;
    std::size_t mPosition;
};

// Orders record addresses by the records' fixed positions (the order of every component map).
struct TypeRecordOrder
{
    bool operator()(const TypeRecord* a, const TypeRecord* b) const;
};
