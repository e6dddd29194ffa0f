#pragma once

class ChatStore;
class ChatSummariser;
class HomeEvents;
class LiveIsland;
class MacNotifications;
class PhoneSync;
class TodayStore;
class Updates;
class VellmoraCall;
class VoiceButtonController;
class VoiceModeController;
class DayRhythm;

// The long-lived stores and controllers of other subsystems that the delegate wires at launch. The
// composition root makes one of each and hands them in.
struct Neighbours
{
    TodayStore &today;
    ChatStore &chat;
    ChatSummariser &chatSummariser;
    MacNotifications &notifications;
    DayRhythm &rhythm;
    Updates &updates;
    PhoneSync &phoneSync;
    VoiceButtonController &voiceButton;
    VoiceModeController &voiceMode;
    LiveIsland &island;
    HomeEvents &events;
    VellmoraCall &call;
};
