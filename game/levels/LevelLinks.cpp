/*
 * Every lookup goes through Find or Get, which report a failure, and the dialogue helpers build on
 * them, so a missing dialogue turns Open and Close into no-ops and makes IsOpen false.
 */
#include "game/levels/LevelLinks.h"

#include "core/Log.h"
#include "core/Manager.h"
#include "game/presentation/Dialogue.h"

#include <set>

namespace LevelLinks
{
    void ReportMissing(const std::string& what, const char* source)
    {
        // The set lives as long as the program, so a link reported once stays silent even after a
        // level is loaded again.
        static std::set<std::string> reported;
        if (reported.insert(std::string(source) + "|" + what).second)
            Log::Error(source, "LevelLinks", what + ": skipped");
    }

    GameObject* Find(const std::string& name, const char* source, GameObject* start)
    {
        // An empty name is not searched for, but it is reported like a missing object.
        GameObject* object = name.empty() ? nullptr : Manager::FindObject(name, start);
        if (!object)
            ReportMissing("no object \"" + name + "\"", source);
        return object;
    }

    Dialogue* DialogueOf(const std::string& name, const char* source) { return Get<Dialogue>(name, source); }

    void Open(const std::string& name, const char* source)
    {
        if (Dialogue* dialogue = DialogueOf(name, source))
            dialogue->Open();
    }

    void Close(const std::string& name, bool chain, const char* source)
    {
        if (Dialogue* dialogue = DialogueOf(name, source))
            dialogue->Close(chain);
    }

    bool IsOpen(const std::string& name, const char* source)
    {
        Dialogue* dialogue = DialogueOf(name, source);
        return dialogue && dialogue->IsOpen();
    }
}
