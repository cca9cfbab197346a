/*
 * Registers the town's button handlers under text names, so that a name can reach a method of this
 * object. It holds no logic; the handlers mostly pass the call on to TownSystem and add the click.
 */
#include "town/TownBehaviour.h"

#include "engine/Bindings.h"

namespace ombrekin {

// Each key is the class name, a dot and the method's own name. The compiler checks the method
// pointer but not the text, so a renamed method needs its key changed by hand, together with
// whatever uses that key.
void TownBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("TownBehaviour.LeaveTown", *this, &TownBehaviour::LeaveTown);
    bindings.Bind("TownBehaviour.EnterTown", *this, &TownBehaviour::EnterTown);
    bindings.Bind("TownBehaviour.LaunchZone", *this, &TownBehaviour::LaunchZone);
    bindings.Bind("TownBehaviour.NextWorld", *this, &TownBehaviour::NextWorld);
    bindings.Bind("TownBehaviour.CloseBuilding", *this, &TownBehaviour::CloseBuilding);

    // The three work in turn. OpenBuilding draws the panel with its prices, LevelUpCheck remembers
    // the building and puts the question, and LevelUpBuilding pays.
    bindings.Bind("TownBehaviour.OpenBuilding", *this, &TownBehaviour::OpenBuilding);
    bindings.Bind("TownBehaviour.LevelUpCheck", *this, &TownBehaviour::LevelUpCheck);
    // Takes a building name like its neighbours but ignores it: the building is the one that
    // LevelUpCheck remembered.
    bindings.Bind("TownBehaviour.LevelUpBuilding", *this, &TownBehaviour::LevelUpBuilding);

    bindings.Bind("TownBehaviour.Collect", *this, &TownBehaviour::Collect);
    bindings.Bind("TownBehaviour.ConvertCheck", *this, &TownBehaviour::ConvertCheck);
    bindings.Bind("TownBehaviour.Convert", *this, &TownBehaviour::Convert);

    bindings.Bind("TownBehaviour.RecruitCheck", *this, &TownBehaviour::RecruitCheck);
    bindings.Bind("TownBehaviour.RecruitHero", *this, &TownBehaviour::RecruitHero);
    bindings.Bind("TownBehaviour.ChangeDifficulty", *this, &TownBehaviour::ChangeDifficulty);

    // The handlers differ in their parameters, and the method pointer carries the type: this one
    // takes a row number, ChangeBarracks a direction, and LeaveBarracks nothing.
    bindings.Bind("TownBehaviour.ActionBarracks", *this, &TownBehaviour::ActionBarracks);
    bindings.Bind("TownBehaviour.ChangeBarracks", *this, &TownBehaviour::ChangeBarracks);
    bindings.Bind("TownBehaviour.LeaveBarracks", *this, &TownBehaviour::LeaveBarracks);
    // Needs an earlier ActionBarracks in disband mode, which is where the hero is chosen.
    bindings.Bind("TownBehaviour.DisbandHero", *this, &TownBehaviour::DisbandHero);

    bindings.Bind("TownBehaviour.ChangeSacChar", *this, &TownBehaviour::ChangeSacChar);
    bindings.Bind("TownBehaviour.SacrificeCheck", *this, &TownBehaviour::SacrificeCheck);
    bindings.Bind("TownBehaviour.Sacrifice", *this, &TownBehaviour::Sacrifice);

    bindings.Bind("TownBehaviour.BarberType", *this, &TownBehaviour::BarberType);
    bindings.Bind("TownBehaviour.ChangeBarberChar", *this, &TownBehaviour::ChangeBarberChar);
    bindings.Bind("TownBehaviour.ChangeBarberChoice", *this, &TownBehaviour::ChangeBarberChoice);
    bindings.Bind("TownBehaviour.BarberCheck", *this, &TownBehaviour::BarberCheck);
    bindings.Bind("TownBehaviour.BarberApply", *this, &TownBehaviour::BarberApply);

    bindings.Bind("TownBehaviour.OpenCraft", *this, &TownBehaviour::OpenCraft);
    bindings.Bind("TownBehaviour.ChangeCraft", *this, &TownBehaviour::ChangeCraft);
    bindings.Bind("TownBehaviour.HighlightCraft", *this, &TownBehaviour::HighlightCraft);
    bindings.Bind("TownBehaviour.SelectCraft", *this, &TownBehaviour::SelectCraft);
    bindings.Bind("TownBehaviour.CraftCheck", *this, &TownBehaviour::CraftCheck);
    bindings.Bind("TownBehaviour.CompleteCraft", *this, &TownBehaviour::CompleteCraft);
    bindings.Bind("TownBehaviour.CloseCraft", *this, &TownBehaviour::CloseCraft);
    bindings.Bind("TownBehaviour.CloseSmithJewel", *this, &TownBehaviour::CloseSmithJewel);

    bindings.Bind("TownBehaviour.ChangeInv", *this, &TownBehaviour::ChangeInv);
    bindings.Bind("TownBehaviour.ChangeBank", *this, &TownBehaviour::ChangeBank);
    bindings.Bind("TownBehaviour.SelectInv", *this, &TownBehaviour::SelectInv);
    bindings.Bind("TownBehaviour.SelectBank", *this, &TownBehaviour::SelectBank);
    bindings.Bind("TownBehaviour.ToBank", *this, &TownBehaviour::ToBank);
    bindings.Bind("TownBehaviour.ToInv", *this, &TownBehaviour::ToInv);

    bindings.Bind("TownBehaviour.StartRift", *this, &TownBehaviour::StartRift);

    bindings.Bind("TownBehaviour.StartArena", *this, &TownBehaviour::StartArena);
    bindings.Bind("TownBehaviour.CloseArenaMenu", *this, &TownBehaviour::CloseArenaMenu);

    bindings.Bind("TownBehaviour.OpenLeaderboards", *this, &TownBehaviour::OpenLeaderboards);
    bindings.Bind("TownBehaviour.OpenSkyCity", *this, &TownBehaviour::OpenSkyCity);
    bindings.Bind("TownBehaviour.CloseLeaderboard", *this, &TownBehaviour::CloseLeaderboard);
    bindings.Bind("TownBehaviour.ReportArenaName", *this, &TownBehaviour::ReportArenaName);
    bindings.Bind("TownBehaviour.ReportConfirmed", *this, &TownBehaviour::ReportConfirmed);

    // Names no row: it redraws the whole board, and the completed bounties are dealt with on the
    // way.
    bindings.Bind("TownBehaviour.BountyReward", *this, &TownBehaviour::BountyReward);

    // Puts the question only when there is enough Sand. PurchaseBazaar does not rely on that and
    // counts again.
    bindings.Bind("TownBehaviour.OpenBazaarCheck", *this, &TownBehaviour::OpenBazaarCheck);
    bindings.Bind("TownBehaviour.PurchaseBazaar", *this, &TownBehaviour::PurchaseBazaar);
    // Reaches PurchaseHiddenMerchant of TownSystem, so the two names differ here. It buys whatever
    // scroll the merchant's panel is naming.
    bindings.Bind("TownBehaviour.PurchaseHidden", *this, &TownBehaviour::PurchaseHidden);
}

} // namespace ombrekin
