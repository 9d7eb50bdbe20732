/*
 * Assembles the shop screen, the no-ads screen and the start screen's shop, no-ads and speed
 * upgrade buttons. AddShopScreens directs the work: it registers the item button template, builds
 * both screens, stores them in the UIManager and then adds the start screen buttons. Products are
 * loaded from Resources by name, and AddCard gives one product object to both the display and the
 * buying component of a card. The start screen buttons are switched off while their components are
 * attached and filled, then switched on again, so new field assignments belong between those two
 * calls.
 */
#include "content/scenes/ShopScreens.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "content/scenes/ScreenParts.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/monetization/purchases/CharacterBundleIAPDataHolder.h"
#include "game/monetization/purchases/EconomyBundleIAPHolder.h"
#include "game/monetization/purchases/IAPButton.h"
#include "game/monetization/purchases/WholeBundleIAPDataHolder.h"
#include "game/ui/BridgeSpeedButton.h"
#include "game/ui/BundelTicketContentPositioner.h"
#include "game/ui/BundlesNoadsTextRemover.h"
#include "game/ui/CashTextHandler.h"
#include "game/ui/CategoryPanelHandler.h"
#include "game/ui/CoinBundleCoinRv.h"
#include "game/ui/IAPShopItem.h"
#include "game/ui/IapChanges.h"
#include "game/ui/NoAdsCanvas.h"
#include "game/ui/NoAdsCanvasDisabler.h"
#include "game/ui/NoAdsListRandomizer.h"
#include "game/ui/NoAdsTicketRVButton.h"
#include "game/ui/PurchasableButton.h"
#include "game/ui/ScrollPanelRescaler.h"
#include "game/ui/ScrollSizer.h"
#include "game/ui/ShopCoin.h"
#include "game/ui/SkinPreviewHandler.h"
#include "game/ui/SkinShopMark.h"
#include "game/ui/TicketAbDisabler.h"
#include "game/ui/TicketAbRvChecker.h"
#include "game/ui/TicketInBundleDisabler.h"

namespace content::scenes {
namespace {

namespace IAP = MorvestaFramework::Monetization::In_App_Purchases::IAP;
using Kvh::UI::Shop::CashTextHandler;
using Kvh::UI::Shop::CategoryPanelHandler;
using Kvh::UI::Shop::PurchasableButton;

// Given to every card and also to the start screen's no-ads entry, so both work with the same
// product name.
constexpr const char* kAllBundlesProduct = "com.fennoclide.wholebundle";

// The shown flag is applied before the caller adds components, so with false they are attached to
// an object that is already inactive.
engine::GameObject* UiObject(const std::string& name, engine::Transform* parent, bool shown = true) {
  auto* g = Ui(name, parent);
  g->SetActive(shown);
  return g;
}

// With an empty label no Text child is made. The category buttons stay bare that way, and the
// speed button adds texts of its own.
engine::Button* UiButton(const std::string& name, engine::Transform* parent, const std::string& label = "") {
  auto* g = UiObject(name, parent);
  g->AddComponent<engine::Image>();
  auto* button = g->AddComponent<engine::Button>();
  if (!label.empty()) UiText("Label", g->transform(), label);
  return button;
}

// One item button: frame, the item's two pictures and the price label.
engine::GameObject* BuildPurchasableButton(engine::Transform* parent) {
  // AddShopScreens registers this function as the builder of the item button template, and the
  // shop panel refers to the template by name.
  auto* root = UiObject("PurchasableButton", parent);
  auto* button = root->AddComponent<PurchasableButton>();
  button->backgroundImage = root->AddComponent<engine::Image>();
  root->AddComponent<engine::Button>()->onClick.Add(button, &PurchasableButton::OnClick);
  button->unlockableImage = UiImage("Item", root->transform());
  button->unlockableImage2 = UiImage("ItemStatic", root->transform());
  auto* price = UiObject("Price", root->transform());
  // The work is split between two components: PurchasableButton has the frame, the item pictures
  // and the press, and CashTextHandler has the price parts. The two corner badges hang from the
  // root and not from Price, so hiding Price alone leaves them in view, though CashTextHandler
  // holds them too.
  auto* label = price->AddComponent<CashTextHandler>();
  label->backgroundImage = price->AddComponent<engine::Image>();
  label->cashText = UiText("Cost", price->transform());
  label->_rvLoadImage = UiImage("Video", price->transform(), "ShopVideoBadge")->gameObject();
  label->coinImage = UiImage("Coin", price->transform(), "ShopCoinBadge")->gameObject();
  label->topRightRvHolder = UiImage("VideoCorner", root->transform(), "ShopVideoCorner")->gameObject();
  label->ticketTopRight = UiImage("TicketCorner", root->transform(), "ShopTicketCorner")->gameObject();
  button->_cashTextHandler = label;
  return root;
}

engine::GameObject* AddShopScreen(UIManager& ui, engine::Transform* screensRoot) {
  auto* shop = UiObject("ShopCanvas", screensRoot, false);
  shop->AddComponent<engine::Canvas>();
  auto* panel = shop->AddComponent<CategoryPanelHandler>();
  // The template is looked up by name, so it has to be registered before this point.
  // AddShopScreens does that first.
  panel->purchasableButtonPrefab = engine::Template(kPurchasableButtonTemplate);
  // Index 0 is the frame of the selected category and index 1 that of the others.
  panel->categoryButtonSelectionSprites = {engine::Sprite::Create("ShopCategorySelected"),
                                           engine::Sprite::Create("ShopCategory")};
  auto* categories = UiObject("Categories", shop->transform());
  // type names the button object and is also the value given to ChangeCategory. The listener keeps
  // its own std::string copy. categoryImages is filled in the order of this list, so index 0 is
  // Character, 1 is Collectible and 2 is Color.
  for (const char* type : {"Character", "Collectible", "Color"}) {
    auto* b = UiButton(type, categories->transform());
    b->onClick.Add(panel, [panel, name = std::string(type)] { panel->ChangeCategory(name); });
    panel->categoryImages.emplace_back(b->gameObject()->GetComponent<engine::Image>());
  }
  panel->contextHolder = UiObject("Content", shop->transform())->transform();
  // The block skins in the castle worlds' order: a world of four per row.
  panel->castleThemeCollectibleOrder = {0, 1, 2, 3, 4, 5, 6, 7};

  auto* coins = UiButton("ShopCoin", shop->transform(), "+1500");
  auto* shopCoin = coins->gameObject()->AddComponent<Kvh::UI::Shop::ShopCoin>();
  shopCoin->mainCashText = UiText("Balance", coins->transform());
  coins->onClick.Add(shopCoin, &Kvh::UI::Shop::ShopCoin::ButtonClick);

  auto* previewRoot = UiObject("Preview", shop->transform());
  auto* preview = previewRoot->AddComponent<Kvh::UI::Shop::SkinPreviewHandler>();
  // The position in the list tells the holders apart: character first, then collectible. They are
  // made with GameObject::Create and not with UiObject, so no RectTransform is added to them here.
  preview->holders = {engine::GameObject::Create("CharacterHolder", previewRoot->transform())->transform(),
                      engine::GameObject::Create("CollectibleHolder", previewRoot->transform())->transform()};
  preview->unlockParticle = UiObject("UnlockParticle", previewRoot->transform(), false);

  UiButton("Back", shop->transform(), "BACK")->onClick.Add(&ui, [&ui] { ui.ShopToStartCanvas(); });
  return shop;
}

// A buy card of the no-ads screen for one product.
engine::GameObject* AddCard(engine::Transform* list, const std::string& name,
                            std::shared_ptr<IAP::IAPDataHolderBase> product, float price) {
  // name does three jobs: it is the object's name, part of the sprite's name and the test for the
  // no-ads card. "CoinPack" asks for the sprite "NoAdsCardCoinPack" and leaves isNoAdsButton
  // false, while "NoAds" makes it true. Renaming a card therefore means renaming its sprite as
  // well.
  auto* card = UiObject(name, list);
  card->AddComponent<engine::Image>()->sprite = engine::Sprite::Create("NoAdsCard" + name);
  card->AddComponent<engine::Button>();
  auto* item = card->AddComponent<Kvh::UI::IAPShopItem>();
  item->_iapDataHolder = product;
  // product may be null. The card is still built then, with an empty itemAndroidID, and both
  // components receive the null holder.
  item->itemAndroidID = product ? product->GetBundleID() : "";
  item->itemValue = price;
  item->allBundles = kAllBundlesProduct;
  auto* prices = UiObject("Default", card->transform());
  item->defaultValue = prices;
  item->valueText = UiText("Price", prices->transform());
  // The plain price starts visible and the pair of old and new prices hidden, so a fresh card
  // shows a single price block.
  auto* discount = UiObject("Discount", card->transform(), false);
  item->discountValue = discount;
  item->oldValue = UiText("Old", discount->transform());
  item->newValue = UiText("New", discount->transform());
  item->purchasedImage = UiObject("Purchased", card->transform(), false);
  item->isNoAdsButton = name == "NoAds";
  // The same shared product as in _iapDataHolder above, so the item shown and the item bought
  // cannot differ.
  card->AddComponent<IAP::IAPButton>()->dataHolderBase = product;
  return card;
}

engine::GameObject* AddNoAdsScreen(engine::Transform* screensRoot) {
  // Created shown: the screen hides itself and keeps listening.
  auto* screen = UiObject("NoAdsCanvas", screensRoot);
  screen->AddComponent<engine::Canvas>();
  auto* canvas = screen->AddComponent<NoAdsCanvas>();
  canvas->coinText = UiText("Coins", screen->transform());
  canvas->text = UiText("Tickets", screen->transform());
  // Taken from the tickets text, which therefore has to be created before this line.
  canvas->ticketTarget = canvas->text->transform();

  auto* list = UiObject("List", screen->transform());
  // The ticket video heads the list in ticket mode.
  auto* ticketVideo = UiButton("TicketVideo", list->transform(), "FREE TICKET");
  ticketVideo->gameObject()->AddComponent<TicketAbDisabler>();
  auto* ticketButton = ticketVideo->gameObject()->AddComponent<NoAdsTicketRVButton>();
  // This is the screen's GameObject, not the NoAdsCanvas component that sits on it.
  ticketButton->noadsCanvas = screen;
  ticketVideo->onClick.Add(ticketButton, &NoAdsTicketRVButton::ButtonClick);
  ticketVideo->gameObject()->AddComponent<TicketAbRvChecker>()->loadingObj =
      UiImage("Loading", ticketVideo->transform(), "VideoLoading")->gameObject();

  // The card is kept in a variable because IapChanges needs it at the end of this function.
  auto* noAds = AddCard(list->transform(), "NoAds", engine::Resources::Load<IAP::IAPDataHolderBase>("IAP/NoAds"), 2.99f);
  std::vector<engine::Ref<engine::GameObject>> noAdsLines;
  // bundle names both the card and its resource: "MagicianBundle" loads "IAP/MagicianBundle" and
  // uses the sprite "NoAdsCardMagicianBundle". Each of these cards also gets a no-ads line,
  // collected for BundlesNoadsTextRemover below, and a ticket line.
  for (const char* bundle : {"MagicianBundle", "BatmanBundle"}) {
    auto* card = AddCard(list->transform(), bundle,
                         engine::Resources::Load<Purchases::CharacterBundleIAPDataHolder>(std::string("IAP/") + bundle),
                         4.99f);
    noAdsLines.emplace_back(UiText("NoAdsLine", card->transform(), "NO ADS")->gameObject());
    auto* ticketLine = UiText("TicketLine", card->transform(), "+10 TICKETS")->gameObject();
    // Hidden before TicketInBundleDisabler is attached, so a new card does not show its ticket
    // line at first.
    ticketLine->SetActive(false);
    ticketLine->AddComponent<TicketInBundleDisabler>();
    auto* positioner = card->AddComponent<BundelTicketContentPositioner>();
    positioner->ticketText = ticketLine;
    positioner->bundleContentGreenBG = engine::RectTransform::Of(UiImage("Content", card->transform())->gameObject());
    positioner->targetHeightWeight = {300.f, 180.f};
  }
  AddCard(list->transform(), "CoinPack", engine::Resources::Load<Purchases::EconomyBundleIAPHolder>("IAP/CoinPack"), 1.99f);
  AddCard(list->transform(), "WholeBundle",
          engine::Resources::Load<Purchases::WholeBundleIAPDataHolder>("IAP/WholeBundle"), 9.99f);
  auto* coinVideo = UiButton("CoinVideo", list->transform(), "+1500");
  auto* coinOffer = coinVideo->gameObject()->AddComponent<CoinBundleCoinRv>();
  // The same text object that NoAdsCanvas uses for the coins, so the balance has one label for
  // both components.
  coinOffer->coinText = canvas->coinText;
  coinVideo->onClick.Add(coinOffer, &CoinBundleCoinRv::ButtonClick);
  // From here on, components that act on the whole list are attached. The cards and video buttons
  // are all in place by now, so a new entry belongs above this line.
  list->AddComponent<NoAdsListRandomizer>();
  auto* scroll = UiObject("Scrollbar", screen->transform());
  auto* bar = scroll->AddComponent<engine::Scrollbar>();
  scroll->AddComponent<ScrollSizer>();
  auto* rescaler = list->AddComponent<ScrollPanelRescaler>();
  // The rescaler works with the grid on its own object and with the scrollbar, which sits beside
  // the list under the screen. Both references are assigned here.
  rescaler->glg = list->AddComponent<engine::GridLayoutGroup>();
  rescaler->sb = bar;
  list->AddComponent<BundlesNoadsTextRemover>()->noAdsText = noAdsLines;
  // A paying player is not offered no-ads again.
  list->AddComponent<IapChanges>()->nonPayingUserBundles = {noAds};
  return screen;
}

}  // namespace

void AddShopScreens(UIManager& ui, engine::Transform* screensRoot, engine::Transform* startCanvas) {
  // The check keeps a second build of the screens from registering the builder again. The
  // registration must stay ahead of AddShopScreen, which creates a Template from this name.
  if (!engine::Template::Exists(kPurchasableButtonTemplate))
    engine::Template::Register(kPurchasableButtonTemplate, BuildPurchasableButton);
  ui.shopCanvas = AddShopScreen(ui, screensRoot);
  auto* noAds = AddNoAdsScreen(screensRoot);
  ui.noAdsCanvas = noAds;
  // Fetched here because the no-ads button's listener calls this component directly.
  auto* canvas = noAds->GetComponent<NoAdsCanvas>();

  auto* shopEntry = UiButton("ShopButton", startCanvas, "SHOP");
  shopEntry->onClick.Add(&ui, [&ui] { ui.StartToShopCanvas(); });
  auto* mark = UiImage("Mark", shopEntry->transform(), "NotificationMark");
  mark->gameObject()->SetActive(false);
  // Checked each time the start screen shows.
  shopEntry->gameObject()->SetActive(false);
  // The image is assigned while the object is inactive, so it is already in place when
  // SetActive(true) lets the mark make its first check.
  shopEntry->gameObject()->AddComponent<Kvh::UI::Shop::SkinShopMark>()->image = mark;
  shopEntry->gameObject()->SetActive(true);
  // The entry is set up before it first checks what is left to buy.
  auto* entry = UiButton("NoAdsButton", startCanvas, "NO ADS");
  entry->gameObject()->SetActive(false);
  entry->gameObject()->AddComponent<Kvh::UI::NoAdsCanvasDisabler>()->allBundles = kAllBundlesProduct;
  // The screen is opened first, and only then is NoAdsCanvas told that the main button was the way
  // in.
  entry->onClick.Add(&ui, [&ui, canvas] {
    ui.StartToNoAdsCanvas();
    canvas->LoadFromMainButton();
  });
  entry->gameObject()->SetActive(true);
  // Three conditions must hold for the return to the start screen: a start canvas exists, it is
  // hidden, and gameStart is false. If gameStart is true, or the start canvas is still active, the
  // press only calls NoAdsToggle(false).
  UiButton("Close", noAds->transform(), "X")->onClick.Add(&ui, [&ui] {
    // Back to where it was opened from: the start screen, or the screen below.
    if (ui.startCanvas && !ui.startCanvas->activeSelf() && !ui.gameStart)
      ui.NoAdsToStartCanvas();
    else
      ui.NoAdsToggle(false);
  });

  auto* speedObject = UiButton("SpeedUpgrade", startCanvas);
  // Kept inactive until the last reference below is assigned. A new BridgeSpeedButton field should
  // be set before the SetActive(true) that ends this block.
  speedObject->gameObject()->SetActive(false);
  auto* speed = speedObject->gameObject()->AddComponent<BridgeSpeedButton>();
  speed->speedUpgradeButton = speedObject;
  speedObject->onClick.Add(speed, &BridgeSpeedButton::SpeedUpgradeButton);
  speed->boostLevelText = UiText("Level", speedObject->transform());
  auto* rv = UiObject("Rewarded", speedObject->transform());
  speed->rvObj = rv;
  speed->rvText = UiText("Videos", rv->transform());
  speed->diamondRvReadyObj = UiImage("VideoReady", rv->transform(), "VideoReady")->gameObject();
  speed->diamondLoadingObj = UiImage("VideoLoading", rv->transform(), "VideoLoading")->gameObject();
  // The diamond part and the MAX text start hidden while the video part starts visible, so the
  // three do not lie over one another when the button is first switched on.
  auto* diamond = UiObject("Diamond", speedObject->transform(), false);
  speed->diamondObj = diamond;
  speed->boostDiamondText = UiText("Price", diamond->transform());
  speed->maxText = UiText("Max", speedObject->transform(), "MAX");
  speed->maxText->gameObject()->SetActive(false);
  speed->cashText = UiText("Cash", speedObject->transform());
  speedObject->gameObject()->SetActive(true);
}

}  // namespace content::scenes
