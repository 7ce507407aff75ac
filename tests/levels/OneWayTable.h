#pragma once
// The fixture level's collision table lists each pair of groups from both sides; the
// shipped tables list a pair once, in the row of the lower group. The level scripts count
// contacts, so their tests rewrite the table the shipped way: each pair is met once a pass.
#include "level/WorkingFolder.h"

#include <json/json.h>

inline void MakeCollisionTableOneWay(WorkingFolder& folder)
{
    const char* const path = "Assets/Collision Tables/Sea_CollTable.json";
    Json::Value table;
    Json::Reader().parse(folder.Read(path), table);
    for (const std::string& group : table.getMemberNames())
        for (const std::string& other : table[group].getMemberNames())
            if (other < group)
                table[group].removeMember(other);
    folder.Write(path, table.toStyledString());
}
