#pragma once
// The bridge between class names in data files and live objects.
//
// The component builder table maps each component class's plain name ("Transform2D") to a
// function that makes a fresh default instance. Classes add themselves from their own
// files (DORVEL_REGISTER_COMPONENT, see core/Component.h), so the engine needs no list of
// game headers; the table is complete before main runs and never changes afterwards.
//
// The level object file holds the record of World with the whole tree below it; Factory
// builds World from it and writes the live tree back.
#include <map>
#include <string>

class Component;

// Makes a new heap instance of one component class; the caller owns it.
using ComponentBuilder = Component* (*)();
// Plain class name to builder, in byte order of the names.
using ComponentBuilderTable = std::map<std::string, ComponentBuilder>;

// The table of every registered component class.
const ComponentBuilderTable& ComponentBuilders();

// Adds a class to the table; a key registered twice keeps its first builder. Called by the
// registration macros during static initialisation; returns true so it can initialise a
// static.
bool RegisterComponentBuilder(const std::string& key, ComponentBuilder builder);

// The start-up step that completes the builder table. Every class has registered itself
// by then; this reports any registered key outside the fixed record order, whose
// components would update after all others.
void RegisterBuilders();

// A new component of the named class, or null when the table has no such key.
Component* BuildComponent(const std::string& key);

namespace Factory
{
    // Builds World and its tree from the level object file and sets the global World.
    // An unreadable or malformed file logs one line and builds nothing.
    void LoadObjects(const char* path);
    // Writes the live World tree to the file (through a temporary file and a rename).
    // False (after a log line) when it could not be written; an old file then stays whole.
    bool SaveObjects(const char* path);
    // Writes the first object file of a new level: World with one camera child made from
    // the archetype "DefaultCamera" (a null entry when that archetype is not loaded).
    // False (after a log line) when it could not be written.
    bool SaveNewLevel(const char* path);
}
