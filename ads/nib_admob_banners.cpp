// The manager's banners: two small strips and the medium rectangle, each trying its medium unit
// first and falling back to its low unit when that fails to fill.
#include <exception>

#include "ads/nib_admob_ads_manager.h"

namespace game {

// What tells the two small banners apart; everything else they do alike.
struct SmallBannerSlot {
  // Pointers to members, not strings, because the record is picked at run time:
  // ADMOB_ID.*medium_unit reads the test or the real id, whichever OnCreated chose.
  std::string NibADMobID::*medium_unit;
  std::string NibADMobID::*low_unit;
  // The views and the position belong to the manager object and need this->*. The status and flags
  // below are class-wide, so plain pointers reach them.
  std::shared_ptr<ads::BannerView> NibAdmobAdsManager::*medium_view;
  std::shared_ptr<ads::BannerView> NibAdmobAdsManager::*low_view;
  AdPosition NibAdmobAdsManager::*position;
  AdsLoadingStatus* status;
  // The two flags say which unit is in use: true/false at the start, false/true once the medium
  // unit has failed. From then on loads go to the low unit, until a loaded event of the medium
  // unit or a class-wide reset swaps them back.
  bool* medium_flag;
  bool* low_flag;
  // While true, LoadSmallBanner asks for nothing more. The ready queries return this same value.
  bool* loaded;
  RetryEvent* retry;
  // The wrapper without arguments, as LoadOperation requires. The same value must go to Subscribe
  // and Unsubscribe, which finds its entry by comparing.
  LoadOperation load;
  // True for the second banner: its retry subscription ends when the low unit has loaded. The
  // first banner keeps its subscription at that point.
  bool low_loaded_unsubscribes;
  // The six request, loaded and failed names go to analytics, the two shown lines to the console.
  const char* medium_request;
  const char* low_request;
  const char* medium_loaded;
  const char* medium_failed;
  const char* low_loaded;
  const char* low_failed;
  const char* medium_shown;
  const char* low_shown;
};

namespace {

using M = NibAdmobAdsManager;

// The values are matched to the fields by order alone. Two strings or two flags swapped would
// still compile, so a field added to the struct must go into the same place in both tables.
const SmallBannerSlot kFirst{&NibADMobID::SmallBanner_1_Medium_Ecpm, &NibADMobID::Small_banners_1_Low_Ecpm,
                             &M::SmallBanner_L_Medium_Ecpm, &M::SmallBanner_L_Low_ECPM, &M::banner1,
                             &M::smallBannerStatus, &M::FirstBanner_Medium_Ecpm, &M::FirstBanner_Low_Ecpm,
                             &M::isSmallBannerLoadedFirst, &M::First_Small_Banner_Low_Ecpm, &M::Load_SmallBanner1,
                             false, "FirstSmallBanner_M_Ecpm", "FirstSmallBanner_L_Ecpm",
                             "FirstSmallBanner_M_Loaded_Ecpm", "FirstSmallBanner_M_Fail_Ecpm",
                             "FirstSmallBanner_l_Loaded_Ecpm", "FirstSmallBanner_l_Fail_Ecpm",
                             "Nib >> FirstBanner_Medium_Ecpm_Show", "Nib >> SmallBanner_First_ECPM_Show"};

const SmallBannerSlot kSecond{&NibADMobID::SmallBanner_2_Medium_Ecpm, &NibADMobID::Small_banners_2_Low_Ecpm,
                              &M::SmallBanner_R_Medium_Ecpm, &M::SmallBanner_R_Low_ECPM, &M::banner2,
                              &M::small2ndBannerStatus, &M::SecondBanner_Medium_Ecpm, &M::SecondBanner_Low_Ecpm,
                              &M::isSmallBannerLoadedSecond, &M::Second_Small_banner_Low_Ecpm, &M::Load_SmallBanner2,
                              true, "SecondSmallBanner_M_Ecpm", "SecondSmallBanner_L_Ecpm",
                              "2ndSmallBanner_M_Loaded_Ecpm", "2ndSmallBanner_M_Failed_Ecpm",
                              "2ndSmallBanner_l_Loaded_Ecpm", "2ndSmallBanner_l_Fail_Ecpm",
                              "Nib >> SecondBanner_Medium__Ecpm_Show", "Nib >> SecondBanner_Low_Ecpm_Show"};

// Has no default case, so a compiler that checks switches can point out an enumerator added later.
ads::ScreenPosition ToScreen(AdPosition p) {
  switch (p) {
    case AdPosition::kTop: return ads::ScreenPosition::kTop;
    case AdPosition::kBottom: return ads::ScreenPosition::kBottom;
    case AdPosition::kTopLeft: return ads::ScreenPosition::kTopLeft;
    case AdPosition::kTopRight: return ads::ScreenPosition::kTopRight;
    case AdPosition::kBottomLeft: return ads::ScreenPosition::kBottomLeft;
    case AdPosition::kBottomRight: return ads::ScreenPosition::kBottomRight;
    case AdPosition::kCenter: return ads::ScreenPosition::kCenter;
  }
  // Reached by a value outside the seven cases, such as a stray number cast to the enum: the
  // banner then goes to the bottom.
  return ads::ScreenPosition::kBottom;
}

// A new view replaces the slot's old one, which goes: an old hidden view left behind could
// still be shown by its network and make two banners.
void Replace(std::shared_ptr<ads::BannerView>& slot, std::shared_ptr<ads::BannerView> view) {
  if (slot) slot->Destroy();
  slot = std::move(view);
}

// Accepts an empty slot, since a view exists only after its unit has been requested: the low view
// stays null as long as the medium unit has not failed.
void Hide(const std::shared_ptr<ads::BannerView>& view) {
  if (view) view->Hide();
}

// Console lines of the banner events the manager does not act on.
ads::BannerEvents ConsoleOnlyEvents(const std::shared_ptr<ads::BannerView>& view) {
  ads::BannerEvents ev;
  // The handlers end up stored in the view itself, so a shared pointer here would make the view
  // own itself and never be freed. If the view is gone when the event arrives, the line is
  // skipped.
  std::weak_ptr<ads::BannerView> weak = view;
  ev.loaded = [weak] {
    if (auto v = weak.lock()) Logging::Log("Banner view loaded an ad with response : " + v->ResponseInfo());
  };
  ev.failed_to_load = [](const ads::AdError& e) {
    Logging::Log("Banner view failed to load an ad with error : " + e.message);
  };
  // Writes the micros undivided: 2500 with USD gives "Banner view paid 2500 USD."
  ev.paid = [](const ads::AdValue& v) {
    Logging::Log("Banner view paid " + std::to_string(v.micros) + " " + v.currency + ".");
  };
  ev.impression = [] { Logging::Log("Banner view recorded an impression."); };
  ev.clicked = [] { Logging::Log("Banner view was clicked."); };
  ev.opened = [] { Logging::Log("Banner view full screen content opened."); };
  ev.closed = [] { Logging::Log("Banner view full screen content closed."); };
  return ev;
}

}  // namespace

// These six give the shared code the plain signature that the base class, the retry events and the
// calls by name need.
void NibAdmobAdsManager::Load_SmallBanner1() { LoadSmallBanner(kFirst); }
void NibAdmobAdsManager::Load_SmallBanner2() { LoadSmallBanner(kSecond); }
void NibAdmobAdsManager::Show_SmallBanner1() { ShowSmallBanner(kFirst); }
void NibAdmobAdsManager::Show_SmallBanner2() { ShowSmallBanner(kSecond); }
void NibAdmobAdsManager::Hide_SmallBanner1Event() { HideSmallBanner(kFirst); }
void NibAdmobAdsManager::Hide_SmallBanner2Event() { HideSmallBanner(kSecond); }

// Picks the unit in use, puts a new view into its slot, attaches the events and then loads. The
// events go on before Load so that no result is missed, and Hide follows Load so that the banner
// stays out of sight until a show call.
void NibAdmobAdsManager::LoadSmallBanner(const SmallBannerSlot& s) {
  // Passing CanLoad also means sdk_ is set, which CreateBanner and bridge() below rely on.
  if (!CanLoad(*s.status) || *s.loaded) return;
  std::shared_ptr<ads::BannerView>* view = nullptr;
  if (*s.medium_flag) {
    Replace(this->*s.medium_view, sdk_->CreateBanner(ADMOB_ID.*s.medium_unit, ads::BannerSize::kStandard,
                                                      ToScreen(this->*s.position)));
    // Prepares the fallback. With the flags at true/false this request goes to the medium unit; if
    // it fails, the handler turns them to false/true and invokes this subscription, which comes
    // back here and takes the low branch. That branch does not subscribe, so the chain ends there.
    s.retry->Subscribe(s.load);
    log_.LogGAEvent(s.medium_request);
    view = &(this->*s.medium_view);
    // Must follow Replace, because the handlers are built from the view found in the slot.
    AttachSmallBannerEvents(s, **view, true);
  } else if (*s.low_flag) {
    // The failed medium view stays in its own slot. ShowSmallBanner passes over it because the
    // medium flag is off.
    Replace(this->*s.low_view,
            sdk_->CreateBanner(ADMOB_ID.*s.low_unit, ads::BannerSize::kStandard, ToScreen(this->*s.position)));
    log_.LogGAEvent(s.low_request);
    view = &(this->*s.low_view);
    AttachSmallBannerEvents(s, **view, false);
  } else {
    return;
  }
  (*view)->Load();
  (*view)->Hide();
}

// Wraps the console handlers with analytics and state changes. Console and analytics lines are
// written at once on the calling thread, while the flags change in a job posted through b.Main.
void NibAdmobAdsManager::AttachSmallBannerEvents(const SmallBannerSlot& s, ads::BannerView& view, bool medium) {
  ads::BannerEvents ev = ConsoleOnlyEvents(medium ? this->*s.medium_view : this->*s.low_view);
  const Bridge b = bridge();
  // The handlers keep this pointer long after the call returns, so the slot must live as long as
  // the program, as kFirst and kSecond do. A local slot would leave it dangling.
  const SmallBannerSlot* slot = &s;
  // Kept aside before ev.loaded and ev.failed_to_load are assigned anew, or the console handlers
  // would be lost.
  auto console_loaded = ev.loaded;
  auto console_failed = ev.failed_to_load;
  if (medium) {
    ev.loaded = [b, slot, console_loaded] {
      console_loaded();
      b.log.LogGAEvent(slot->medium_loaded);
      b.Main([slot](M&) {
        *slot->status = AdsLoadingStatus::Loaded;
        // The fallback is no longer needed. Without this, repeated medium loads would pile up
        // subscriptions.
        slot->retry->Unsubscribe(slot->load);
        *slot->loaded = true;
        *slot->medium_flag = true;
        *slot->low_flag = false;
      });
    };
    ev.failed_to_load = [b, slot, console_failed](const ads::AdError& e) {
      console_failed(e);
      b.log.LogGAEvent(slot->medium_failed);
      b.Main([slot](M& m) {
        *slot->status = AdsLoadingStatus::NoInventory;
        *slot->loaded = false;
        *slot->medium_flag = false;
        *slot->low_flag = true;
        // Has to come after the four assignments: the load it runs returns if the loaded flag is
        // still true, and would ask for the medium unit again if the flags had not been swapped.
        // NoInventory is not Loading, so CanLoad lets it through.
        slot->retry->Invoke(m);  // loads the low unit
      });
    };
  } else {
    ev.loaded = [b, slot, console_loaded] {
      console_loaded();
      b.log.LogGAEvent(slot->low_loaded);
      b.Main([slot](M&) {
        *slot->status = AdsLoadingStatus::Loaded;
        *slot->loaded = true;
        *slot->medium_flag = false;
        *slot->low_flag = true;
        if (slot->low_loaded_unsubscribes) slot->retry->Unsubscribe(slot->load);
      });
    };
    // Leaves the retry event alone. Invoking it here would request the same low unit again after
    // every failure, without end while there is no fill.
    ev.failed_to_load = [b, slot, console_failed](const ads::AdError& e) {
      console_failed(e);
      b.log.LogGAEvent(slot->low_failed);
      // No further fallback: the next load tries the low unit again.
      b.Main([slot](M&) {
        *slot->status = AdsLoadingStatus::NoInventory;
        *slot->loaded = false;
      });
    };
  }
  view.SetEvents(std::move(ev));
}

// Puts both of the slot's views away, then shows the one whose flag is on. The loaded flag is not
// consulted, so a caller that wants a filled banner has to ask the ready query first.
void NibAdmobAdsManager::ShowSmallBanner(const SmallBannerSlot& s) {
  try {
    Hide(this->*s.medium_view);
    Hide(this->*s.low_view);
    // Comes after the two hides, so a call before initialization still leaves this strip hidden.
    if (!isAdmobInitialized) return;
    auto show = [&](std::shared_ptr<ads::BannerView>& view, const char* line) {
      // Both views of this slot are passed as kept, having been hidden above. This call puts away
      // the other strip and the medium rectangle.
      HideOtherBanners(&(this->*s.medium_view), &(this->*s.low_view));
      view->Hide();
      view->Show();
      // The position is read anew at each show, so a change to banner1 or banner2 since the view
      // was created takes effect.
      view->SetPosition(ToScreen(this->*s.position));
      Logging::Log(line);
    };
    // The flag alone is not enough: the medium flag is true from the start, before a view exists.
    if (*s.medium_flag && this->*s.medium_view) show(this->*s.medium_view, s.medium_shown);
    else if (*s.low_flag && this->*s.low_view) show(this->*s.low_view, s.low_shown);
    else if (!*s.medium_flag && !*s.low_flag) LoadSmallBanner(s);
  } catch (const std::exception& e) {
    // An exception from the SDK calls ends as a console line, and the game goes on without the
    // banner.
    Logging::Log(std::string("Small Banner Error: ") + e.what());
  }
}

// Hides without destroying, and leaves the flags as they are, so a later show can use the same
// view without a new load.
void NibAdmobAdsManager::HideSmallBanner(const SmallBannerSlot& s) {
  Hide(this->*s.medium_view);
  Hide(this->*s.low_view);
}

// A child sees at most one banner at a time: showing one puts the others away.
void NibAdmobAdsManager::HideOtherBanners(const std::shared_ptr<ads::BannerView>* keep_a,
                                          const std::shared_ptr<ads::BannerView>* keep_b) {
  // Compares the addresses of the manager's slots, not the views in them. The caller must
  // therefore pass the member itself: the address of a copied shared_ptr would match nothing, and
  // the view about to be shown would be hidden.
  for (auto* view : {&SmallBanner_L_Medium_Ecpm, &SmallBanner_L_Low_ECPM, &SmallBanner_R_Medium_Ecpm,
                     &SmallBanner_R_Low_ECPM, &MediumBannerMediumEcpm, &MediumBannerLowEcpm})
    if (view != keep_a && view != keep_b) Hide(*view);
}

// Follows the same steps as LoadSmallBanner with its own flags: medium unit first, low unit after
// a failure, nothing when both flags are off.
void NibAdmobAdsManager::LoadMediumBanner() {
  if (!CanLoad(mediumBannerStatus) || isMediumBannerLoaded) return;
  std::shared_ptr<ads::BannerView>* view = nullptr;
  if (MediumBanner_Medium_Ecpm) {
    MediumbannerLowEcpm.Subscribe(&M::LoadMediumBanner);
    // Bottom left is just where the view is created. ShowMediumBanner moves it to the position its
    // caller asks for.
    Replace(MediumBannerMediumEcpm, sdk_->CreateBanner(ADMOB_ID.MediumBanner_Medium_Ecpm,
                                                       ads::BannerSize::kMediumRectangle,
                                                       ads::ScreenPosition::kBottomLeft));
    log_.LogSender(AdmobEvents::MediumBannerAdLoadRequest_M_ECPM);
    view = &MediumBannerMediumEcpm;
    AttachMediumBannerEvents(**view, true);
  } else if (MediumBanner_Low_Ecpm) {
    Replace(MediumBannerLowEcpm, sdk_->CreateBanner(ADMOB_ID.MediumBanner_Low_Ecpm, ads::BannerSize::kMediumRectangle,
                                                    ads::ScreenPosition::kBottomLeft));
    log_.LogSender(AdmobEvents::MediumBannerAdLoadRequest_L_ECPM);
    view = &MediumBannerLowEcpm;
    AttachMediumBannerEvents(**view, false);
  } else {
    return;
  }
  (*view)->Load();
  (*view)->Hide();
}

// Differs from the small banners in two ways: a failure sets the status to NotLoaded instead of
// NoInventory, both of which CanLoad accepts, and the opened and closed events are handled as
// well.
void NibAdmobAdsManager::AttachMediumBannerEvents(ads::BannerView& view, bool medium) {
  ads::BannerEvents ev = ConsoleOnlyEvents(medium ? MediumBannerMediumEcpm : MediumBannerLowEcpm);
  const Bridge b = bridge();
  auto console_loaded = ev.loaded;
  auto console_failed = ev.failed_to_load;
  if (medium) {
    ev.loaded = [b, console_loaded] {
      console_loaded();
      b.log.LogSender(AdmobEvents::MediumBannerAdLoaded_M_ECPM);
      b.Main([](M&) {
        mediumBannerStatus = AdsLoadingStatus::Loaded;
        // Ends the subscription made for this request, now that no fallback is needed.
        MediumbannerLowEcpm.Unsubscribe(&M::LoadMediumBanner);
        isMediumBannerLoaded = true;
      });
    };
    ev.failed_to_load = [b, console_failed](const ads::AdError& e) {
      console_failed(e);
      b.log.LogSender(AdmobEvents::MediumBannerAdNoInventory_M_ECPM);
      b.Main([](M& m) {
        mediumBannerStatus = AdsLoadingStatus::NotLoaded;
        MediumBanner_Medium_Ecpm = false;
        MediumBanner_Low_Ecpm = true;
        isMediumBannerLoaded = false;
        // Runs last, when the flags already read medium false and low true, so the
        // LoadMediumBanner it calls takes the low branch.
        MediumbannerLowEcpm.Invoke(m);
      });
    };
    // Assigning the handler drops the console-only one, so its line is written again here.
    ev.opened = [b] {
      Logging::Log("Banner view full screen content opened.");
      b.log.LogSender(AdmobEvents::MediumBannerAdDisplayed_M_ECPM);
      // The subscription has usually gone when the ad loaded; Unsubscribe does nothing when it
      // finds no entry.
      b.Main([](M&) { MediumbannerLowEcpm.Unsubscribe(&M::LoadMediumBanner); });
    };
    ev.closed = [b] {
      Logging::Log("Banner view full screen content closed.");
      b.Main([](M&) { MediumbannerLowEcpm.Unsubscribe(&M::LoadMediumBanner); });
    };
  } else {
    ev.loaded = [b, console_loaded] {
      console_loaded();
      b.log.LogSender(AdmobEvents::MediumBannerAdLoaded_L_ECPM);
      b.Main([](M&) {
        mediumBannerStatus = AdsLoadingStatus::Loaded;
        isMediumBannerLoaded = true;
      });
    };
    // The end of the chain: the low flag stays on, no retry is invoked, and a later
    // LoadMediumBanner call asks for the low unit again.
    ev.failed_to_load = [b, console_failed](const ads::AdError& e) {
      console_failed(e);
      b.log.LogSender(AdmobEvents::MediumBannerAdNoInventory_L_ECPM);
      b.Main([](M&) {
        mediumBannerStatus = AdsLoadingStatus::NotLoaded;
        isMediumBannerLoaded = false;
      });
    };
    ev.opened = [b] {
      Logging::Log("Banner view full screen content opened.");
      b.log.LogSender(AdmobEvents::MediumBannerAdDisplayed_L_ECPM);
    };
    ev.closed = [] { Logging::Log("Nib >> Admob:mediumBanner:Closed"); };
  }
  view.SetEvents(std::move(ev));
}

// Before initialization this returns without touching any banner, whereas ShowSmallBanner hides
// its own views first.
void NibAdmobAdsManager::ShowMediumBanner(AdPosition pos) {
  try {
    if (!isAdmobInitialized) return;
    auto show = [&](std::shared_ptr<ads::BannerView>& view) {
      // Returns before the other banners are hidden, so a show call with no view to offer leaves
      // the screen as it was.
      if (!view) return;
      // One slot is passed as both keeps, so the rectangle's other unit is hidden too: showing the
      // low view puts the medium one away.
      HideOtherBanners(&view, &view);
      view->Hide();
      view->Show();
      view->SetPosition(ToScreen(pos));
    };
    // With neither unit in use, unlike the small banners, nothing is loaded here.
    if (MediumBanner_Medium_Ecpm) {
      // Sent before show looks for a view, so this event counts the calls and not the banners that
      // appeared.
      log_.LogSender(AdmobEvents::MediumBannerAdShowCall_M_ECPM);
      show(MediumBannerMediumEcpm);
    } else if (MediumBanner_Low_Ecpm) {
      log_.LogSender(AdmobEvents::MediumBannerAdShowCall_L_ECPM);
      show(MediumBannerLowEcpm);
    }
  } catch (const std::exception& e) {
    Logging::Log(std::string("Medium Banner Error: ") + e.what());
  }
}

void NibAdmobAdsManager::HideMediumBannerEvent() {
  Hide(MediumBannerMediumEcpm);
  Hide(MediumBannerLowEcpm);
}

}  // namespace game
