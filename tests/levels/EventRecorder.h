/*
 * Registers one handler per event type on construction and removes them on destruction, so
 * recording lasts as long as the object. HandleEvent passes an arriving event to mHandlers, and
 * the private handlers append its value to a list or raise a counter. A test clears the recorder,
 * triggers something and then compares the lists.
 */
#pragma once
// Listens to the game events the level scripts send and keeps what arrived, in order, so a
// test reads which codes went out and how often.
#include "game/GameEvents.h"

#include <vector>

class EventRecorder : public EventSystem::Listener
{
public:
    EventRecorder()
    {
        GameEvents::Listen(this, &EventRecorder::OnLvl2);
        GameEvents::Listen(this, &EventRecorder::OnCamera);
        GameEvents::Listen(this, &EventRecorder::OnShip);
        GameEvents::Listen(this, &EventRecorder::OnSpeed);
        GameEvents::Listen(this, &EventRecorder::OnHud);
        GameEvents::Listen(this, &EventRecorder::OnCinematic);
    }
    ~EventRecorder() override
    {
        // The type is named here because the argument alone does not give it. Each Listen in the
        // constructor needs its match here.
        GameEvents::Unlisten<Lvl2Event>(this);
        GameEvents::Unlisten<CameraUpdate>(this);
        GameEvents::Unlisten<ActivateShipEvent>(this);
        GameEvents::Unlisten<ShipSpeedControlEvent>(this);
        GameEvents::Unlisten<ActivateHUD>(this);
        GameEvents::Unlisten<Cinematic>(this);
    }
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // Empties the records but leaves the registrations, so recording simply goes on.
    void Clear()
    {
        mLvl2Codes.clear();
        mCameraCodes.clear();
        mShipActivations = 0;
        mSpeeds.clear();
        mHud.clear();
        mCinematic.clear();
    }

    EventSystem::HandlerMap mHandlers;
    std::vector<int> mLvl2Codes;
    std::vector<int> mCameraCodes;
    int mShipActivations = 0;
    // Whole events are copied in, so time, target and force stay readable after the handler
    // returns.
    std::vector<ShipSpeedControlEvent> mSpeeds;
    std::vector<bool> mHud;
    std::vector<bool> mCinematic;

private:
    void OnLvl2(const Lvl2Event* event) { mLvl2Codes.push_back(event->code); }
    void OnCamera(const CameraUpdate* event) { mCameraCodes.push_back(event->code); }
    void OnShip(const ActivateShipEvent*) { ++mShipActivations; }
    void OnSpeed(const ShipSpeedControlEvent* event) { mSpeeds.push_back(*event); }
    void OnHud(const ActivateHUD* event) { mHud.push_back(event->on); }
    void OnCinematic(const Cinematic* event) { mCinematic.push_back(event->on); }
};
