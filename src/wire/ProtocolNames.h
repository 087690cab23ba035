#pragma once

#include <QLatin1StringView>

// Every method, event and event field of the automation link, spelled once. Client and stand-in
// use these names only, so a misspelt name does not compile instead of failing at run time.
namespace Protocol {

namespace Application {
inline constexpr QLatin1StringView ConnectionName{"Application.ConnectionName"};
inline constexpr QLatin1StringView ConnectSES{"Application.ConnectSES"};
inline constexpr QLatin1StringView Login{"Application.Login"};
inline constexpr QLatin1StringView OpenFileByGUID{"Application.OpenFileByGUID"};
inline constexpr QLatin1StringView CloseConnection{"Application.CloseConnection"};
} // namespace Application

namespace SES {
inline constexpr QLatin1StringView ConnectionState{"SES.ConnectionState"};
} // namespace SES

namespace File {
inline constexpr QLatin1StringView ListEvents{"File.ListEvents"};
} // namespace File

namespace Triggers {
inline constexpr QLatin1StringView AddTrigger{"Triggers.AddTrigger"};
inline constexpr QLatin1StringView RemoveTriggers{"Triggers.RemoveTriggers"};
} // namespace Triggers

namespace Data {
inline constexpr QLatin1StringView QueryData{"Data.QueryData"};
} // namespace Data

namespace Participants {
inline constexpr QLatin1StringView ParticipantFields{"Participants.ParticipantFields"};
} // namespace Participants

namespace Language {
inline constexpr QLatin1StringView Create{"Language.Create"};
inline constexpr QLatin1StringView SetLanguage{"Language.SetLanguage"};
inline constexpr QLatin1StringView TranslateFields{"Language.TranslateFields"};
} // namespace Language

// The stand-in's own control methods, for tests, benchmarks and `chronovis-sim --send`.
namespace Sim {
inline constexpr QLatin1StringView Inject{"Sim.Inject"};
inline constexpr QLatin1StringView InjectText{"Sim.InjectText"};
inline constexpr QLatin1StringView Break{"Sim.Break"};
inline constexpr QLatin1StringView SetState{"Sim.SetState"};
inline constexpr QLatin1StringView SetRate{"Sim.SetRate"};
inline constexpr QLatin1StringView Pause{"Sim.Pause"};
inline constexpr QLatin1StringView Resume{"Sim.Resume"};
inline constexpr QLatin1StringView Calls{"Sim.Calls"};
inline constexpr QLatin1StringView Triggers{"Sim.Triggers"};
inline constexpr QLatin1StringView Sent{"Sim.Sent"};
inline constexpr QLatin1StringView Quit{"Sim.Quit"};
} // namespace Sim

// Events the server sends without being asked, and their fields.
namespace Event {
inline constexpr QLatin1StringView OnTrigger{"OnTrigger"};
inline constexpr QLatin1StringView OnConnectionBroke{"OnConnectionBroke"};
inline constexpr QLatin1StringView EventText{"EventText"};
} // namespace Event

} // namespace Protocol
