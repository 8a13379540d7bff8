/*
 * Fetches pictures and link texts for the promoted entries and puts them on tiles. The manager
 * walks _links in two independent chains, one for pictures and one for texts, where each answer
 * starts the next download. A LoadCp tile finds its entry by CpID, uses what has already arrived
 * and otherwise downloads it itself into the same shared entry. Callbacks hold object references
 * and give up when the object is gone. A tap on a link goes through trimming, the address check
 * and the parental gate, in that order.
 */
#include "ads/cross_promotion.h"

#include <cstdlib>

#include "ads/parental_gate.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/engine/picture_check.h"
#include "platform/engine/world.h"

namespace game {
namespace {

// A download's callback reaches the manager only if it is still there.
template <class F>
std::function<void(engine::DownloadResult)> ToManager(engine::GameObject& o, F step) {
  engine::ObjectRef self(&o);
  return [self, step](engine::DownloadResult r) {
    if (engine::GameObject* obj = self.get())
      if (auto* m = obj->GetBehaviour<cpManager>()) step(*m, std::move(r));
  };
}

}  // namespace

float ReadDecimal(const std::string& text, float unchanged) {
  const std::string t = Trimmed(text);
  // For an empty text strtof would stop at the start, which is also the end, and the test below
  // would accept 0 as a number.
  if (t.empty()) return unchanged;
  char* end = nullptr;
  const float v = std::strtof(t.c_str(), &end);
  // The whole text must be consumed: for "1.2.3" strtof stops after "1.2", short of the end, so
  // unchanged is returned, while "1.5" followed by a line end is trimmed first and gives 1.5.
  return end == t.c_str() + t.size() ? v : unchanged;
}

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  // A non-blank character exists at this point, so the second search cannot fail. For " ab" plus a
  // line end, first is 1 and last is 2, which gives a length of 2.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void cpManager::OnCreated() {
  if (instance && instance != this) {
    duplicate_ = true;
    object().Destroy();
    return;
  }
  instance = this;
  object().KeepAcrossLoads();
}

void cpManager::OnDestroyed() {
  // Only the registered manager clears the pointer; the end of a duplicate leaves it as it is.
  if (instance == this) instance = nullptr;
}

void cpManager::OnStart() {
  // Keeps a duplicate, already marked for destruction in OnCreated, from downloading everything a
  // second time.
  if (duplicate_) return;
  GetTexture();
  GetText();
  // Pictures and link texts are fetched either way; the two status texts and versionID depend on
  // this switch.
  if (!isAdBackendCall) return;
  checkAdsStatus();
  checkBannerAds();
  // A version with two dots, such as 1.2.3, is not a decimal number and leaves versionID at 0.
  versionID = ReadDecimal(world().device().AppVersion(), 0);
}

void cpManager::GetTexture(size_t from) {
  // Ends the chain: with three entries from goes 0, 1, 2 and then 3, which returns here, as does
  // the first call on an empty list.
  if (from >= _links.size()) return;
  world().device().Download(_links[from].ImageUrl, engine::DownloadKind::kPicture,
                            ToManager(object(), [from](cpManager& m, engine::DownloadResult r) {
                              // The index is tested again because _links may have changed while
                              // the download ran. The next entry is requested even after a
                              // failure, so one bad address does not hold up the rest.
                              if (r.ok && from < m._links.size())
                                m._links[from].CpTexture = std::make_shared<const std::vector<uint8_t>>(std::move(r.bytes));
                              m.GetTexture(from + 1);
                            }));
}

void cpManager::GetText(size_t from) {
  if (from >= _links.size()) return;
  world().device().Download(_links[from].TextUrl, engine::DownloadKind::kText,
                            ToManager(object(), [from](cpManager& m, engine::DownloadResult r) {
                              if (r.ok && from < m._links.size()) {
                                engine::Log::Info(r.text);
                                // Stored as received, line ends included; OpenLink trims it at the
                                // moment of use.
                                m._links[from].Link = std::move(r.text);
                              }
                              m.GetText(from + 1);
                            }));
}

// Only an answer that arrived is used: a failed fetch leaves the last status as it was.
void cpManager::checkAdsStatus() {
  world().device().Download(AdsStatusLink, engine::DownloadKind::kText,
                            ToManager(object(), [](cpManager& m, engine::DownloadResult r) {
                              if (!r.ok) return;
                              engine::Log::Info(r.text);
                              m.getAdsStatus = r.text;
                              // A text that is not a number keeps the earlier AdsVersionID,
                              // although getAdsStatus has already taken the new text.
                              m.AdsVersionID = ReadDecimal(r.text, m.AdsVersionID);
                            }));
}

void cpManager::checkBannerAds() {
  world().device().Download(bannerAdLink, engine::DownloadKind::kText,
                            ToManager(object(), [](cpManager& m, engine::DownloadResult r) {
                              if (!r.ok) return;
                              engine::Log::Info(r.text);
                              m.getBannerStatus = r.text;
                            }));
}

Links* LoadCp::Entry() const {
  cpManager* m = cpManager::instance;
  if (!m || CpID < 0 || static_cast<size_t>(CpID) >= m->_links.size()) {
    engine::Log::Once("loadcp:" + object().Path(), engine::LogLevel::kError,
                      "LoadCp of '" + object().Path() + "': no cross-promotion entry " + std::to_string(CpID));
    return nullptr;
  }
  // Points straight into the manager's vector and is good only until that vector changes size, so
  // the download callbacks call Entry again instead of keeping the pointer.
  return &m->_links[static_cast<size_t>(CpID)];
}

void LoadCp::OnStart() {
  if (engine::RawImage* image = YourRawImage.get()) image->enabled = false;
  Links* e = Entry();
  if (!e) return;
  if (e->CpTexture) ShowPicture();
  else GetTextureOnline();
  if (e->Link.empty()) GetTextOnline();
}

void LoadCp::ShowPicture() {
  engine::RawImage* image = YourRawImage.get();
  Links* e = Entry();
  if (!image || !e || !e->CpTexture) return;
  // An empty answer means that the picture can be used; any other text becomes the reason given in
  // the warning.
  if (const std::string why = engine::PictureProblem(*e->CpTexture); why.empty()) {
    image->picture = engine::Name("cross_promotion/" + std::to_string(CpID));
    image->texture = e->CpTexture;
  } else {
    engine::Log::Once("cross-promotion-picture:" + std::to_string(CpID), engine::LogLevel::kWarning,
                      "cross-promotion: the picture of entry " + std::to_string(CpID) + " ('" + e->name + "', " +
                          e->ImageUrl.substr(0, 120) + ") is " + why + "; showing " + BrokenPicture.id.str() +
                          " in its place");
    image->picture = BrokenPicture.id;
    // The rejected bytes stay in the entry but are not handed to the image, so another tile with
    // the same CpID checks them again.
    image->texture = nullptr;
  }
  // Reached with the real picture and with BrokenPicture alike, so the tile can be tapped in both
  // cases.
  image->enabled = true;
  engine::GameObject* tile = YourRawImage.object().get();
  if (auto* button = tile->Get<engine::ScreenButton>()) button->interactable = true;
  if (!tile->children().empty()) tile->children()[0]->SetActive(true);
}

void LoadCp::GetTextureOnline() {
  Links* e = Entry();
  if (!e) return;
  engine::ObjectRef self(&object());
  world().device().Download(e->ImageUrl, engine::DownloadKind::kPicture, [self](engine::DownloadResult r) {
    engine::GameObject* o = self.get();
    auto* tile = o ? o->GetBehaviour<LoadCp>() : nullptr;
    Links* entry = tile ? tile->Entry() : nullptr;
    if (!entry || !r.ok) return;  // the tile stays hidden
    // Stored in the shared entry, so a tile that starts later with the same CpID needs no download
    // of its own.
    entry->CpTexture = std::make_shared<const std::vector<uint8_t>>(std::move(r.bytes));
    tile->ShowPicture();
  });
}

void LoadCp::GetTextOnline() {
  Links* e = Entry();
  if (!e) return;
  engine::ObjectRef self(&object());
  world().device().Download(e->TextUrl, engine::DownloadKind::kText, [self](engine::DownloadResult r) {
    engine::GameObject* o = self.get();
    auto* tile = o ? o->GetBehaviour<LoadCp>() : nullptr;
    Links* entry = tile ? tile->Entry() : nullptr;
    if (!entry || !r.ok) return;
    engine::Log::Info(r.text);
    entry->Link = std::move(r.text);
  });
}

void LoadCp::OpenLink() {
  Links* e = Entry();
  if (!e) return;
  engine::Log::Info("link is " + e->Link);
  // Trimmed before the check, so that a line end from the download does not spoil the address. The
  // same copy is checked and later opened, even if Link changes while the gate is up.
  const std::string url = Trimmed(e->Link);
  if (!engine::Device::IsWebUrl(url)) {
    engine::Log::Warning("cross-promotion: '" + url.substr(0, 80) + "' is not an http or https address; not opened");
    return;
  }
  // A link out of the game is for grown-ups: the parental gate comes first.
  ParentalGate* gate = FindParentalGate(ParentalGateButton);
  if (!gate) {
    engine::Log::Warning("cross-promotion: no parental gate for this tile; the link is not opened");
    return;
  }
  // The tile may be gone by the time the gate calls back; the link then stays closed.
  engine::ObjectRef self(&object());
  gate->Ask([self, url] {
    if (engine::GameObject* o = self.get()) o->world().device().OpenUrl(url);
  });
}

// CpTexture is not registered as a field; it gets its value from a finished download.
ENGINE_DEFINE_RECORD(Links, r) {
  r.Field("name", &Links::name);
  r.Field("TextUrl", &Links::TextUrl);
  r.Field("ImageUrl", &Links::ImageUrl);
  r.Field("Link", &Links::Link);
}

ENGINE_DEFINE_CLASS(cpManager, engine::Behaviour, c) {
  c.Field("_links", &cpManager::_links);
  c.Field("isAdBackendCall", &cpManager::isAdBackendCall);
  c.Field("AdsStatusLink", &cpManager::AdsStatusLink);
  c.Field("bannerAdLink", &cpManager::bannerAdLink);
}

ENGINE_DEFINE_CLASS(LoadCp, engine::Behaviour, c) {
  c.Field("CpID", &LoadCp::CpID);
  c.Field("YourRawImage", &LoadCp::YourRawImage);
  c.Field("ParentalGateButton", &LoadCp::ParentalGateButton);
  c.Field("BrokenPicture", &LoadCp::BrokenPicture);
  c.Method("OpenLink", &LoadCp::OpenLink);
}

}  // namespace game
