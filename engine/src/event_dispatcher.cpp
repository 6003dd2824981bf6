/*
 * Routes touch, wheel and key input to registered listeners. Each press, scroll or key event
 * builds a fresh order from the running scene and asks the listeners in turn until one stops the
 * event. A touch is a small state machine on top of that: touchDown() collects the listeners that
 * accept it in claimed_, moves go only to those, and touchUp() or touchCancel() ends it. Listeners
 * are reference counted, with one reference held for the registration and another for a claim, and
 * callbacks may add or remove listeners while a dispatch runs.
 */
#include <algorithm>
#include <map>

#include "draw_list.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/scene.h"
#include "engine/touch.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* l = new (std::nothrow) EventListenerTouchOneByOne();
  if (l) l->autorelease();
  return l;
}

EventListenerMouse* EventListenerMouse::create() {
  auto* l = new (std::nothrow) EventListenerMouse();
  if (l) l->autorelease();
  return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  auto* l = new (std::nothrow) EventListenerKeyboard();
  if (l) l->autorelease();
  return l;
}

void Touch::setTouchInfo(int id, Vec2 location, bool start) {
  id_ = id;
  // At the start the previous point equals the new one, so the first delta is zero. After a press
  // at (10,10), a move to (15,10) leaves previous at (10,10) and the start point unchanged.
  previous_ = start ? location : location_;
  location_ = location;
  if (start) start_ = location;
}

EventDispatcher* EventDispatcher::getInstance() {
  static auto* instance = new EventDispatcher();
  return instance;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  // A listener holds one registration at a time; adding it again is ignored until it has been
  // removed.
  if (!listener || !node || listener->isRegistered()) return;
  listener->retain();
  listener->attach(node, 0);
  listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!listener || listener->isRegistered()) return;
  listener->retain();
  // Zero is the value node-bound listeners are attached with, so a fixed priority of 0 is stored
  // as 1 and runs after the scene's listeners.
  listener->attach(nullptr, priority == 0 ? 1 : priority);
  listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  listeners_.erase(it);
  listener->detach();
  // A listener that has claimed the current touch carries a second reference, which is dropped
  // here too. The registration's own reference goes last, since it may be the one keeping the
  // object alive.
  auto c = std::find(claimed_.begin(), claimed_.end(), listener);
  if (c != claimed_.end()) {
    claimed_.erase(c);
    listener->release();
  }
  listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  // Matches are gathered first because removeEventListener() erases from listeners_, which would
  // invalidate the loop's iterators.
  std::vector<EventListener*> doomed;
  for (EventListener* l : listeners_)
    if (l->getNode() == node) doomed.push_back(l);
  for (EventListener* l : doomed) removeEventListener(l);
  if (recursive && node)
    for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> all = listeners_;
  for (EventListener* l : all) removeEventListener(l);
  for (EventListener* l : claimed_) l->release();
  claimed_.clear();
  // With the touch forgotten, later moves and the release are ignored until the next press.
  down_ = false;
}

std::size_t EventDispatcher::listenerCount() const { return listeners_.size(); }

namespace {
// A node-bound listener is asked only while its node is in the running scene and not paused.
bool nodeActive(const Node* node) { return node && node->isRunning() && !node->isPaused(); }
}  // namespace

namespace {
// Anything that is neither touch nor mouse counts as a keyboard listener, which is why
// dispatchKey() checks its cast.
EventDispatcher::Kind kindOf(const EventListener* l) {
  if (dynamic_cast<const EventListenerTouchOneByOne*>(l)) return EventDispatcher::Kind::Touch;
  if (dynamic_cast<const EventListenerMouse*>(l)) return EventDispatcher::Kind::Mouse;
  return EventDispatcher::Kind::Keyboard;
}
}  // namespace

// Returns enabled listeners of one kind in asking order: negative fixed priorities, then
// node-bound ones from the top of the scene down, then positive priorities. Fixed priorities 10,
// -1, 1 and -5 plus one node listener give -5, -1, node, 1, 10.
std::vector<EventListener*> EventDispatcher::orderedListeners(Kind kind) const {
  const bool pointer = kind != Kind::Keyboard;  // pointer events skip invisible nodes
  std::vector<EventListener*> before, graph, after;
  // Draw order of the visible nodes of the running scene; for keys, every node of it counts.
  std::map<const Node*, std::size_t> rank;
  if (Scene* scene = Director::getInstance()->getRunningScene()) {
    DrawList list;
    list.collect(scene, Transform::identity());
    // Ranks start at 1 so that 0 can stand for a node absent from the draw order.
    for (std::size_t i = 0; i < list.items().size(); ++i) rank[list.items()[i].node] = i + 1;
  }
  for (EventListener* l : listeners_) {
    if (!l->isEnabled()) continue;
    if (kindOf(l) != kind) continue;
    if (l->getNode()) {
      if (!nodeActive(l->getNode())) continue;
      // Invisible nodes (or under an invisible ancestor) never appear in the draw order.
      if (pointer && !rank.count(l->getNode())) continue;
      graph.push_back(l);
    } else if (l->getFixedPriority() < 0) {
      before.push_back(l);
    } else {
      after.push_back(l);
    }
  }
  auto byPriority = [](EventListener* a, EventListener* b) { return a->getFixedPriority() < b->getFixedPriority(); };
  std::stable_sort(before.begin(), before.end(), byPriority);
  std::stable_sort(after.begin(), after.end(), byPriority);
  // Topmost (drawn last) first; for keys, nodes missing from the draw order (hidden) come last.
  std::stable_sort(graph.begin(), graph.end(), [&](EventListener* a, EventListener* b) {
    auto ra = rank.count(a->getNode()) ? rank.at(a->getNode()) : 0;
    auto rb = rank.count(b->getNode()) ? rank.at(b->getNode()) : 0;
    return ra > rb;
  });
  std::vector<EventListener*> out = before;
  out.insert(out.end(), graph.begin(), graph.end());
  out.insert(out.end(), after.begin(), after.end());
  return out;
}

void EventDispatcher::observe(InputRecord::Kind kind, Vec2 location, KeyCode key, float scrollY) {
  if (!observer_) return;
  InputRecord r;
  r.kind = kind;
  r.location = location;
  r.key = key;
  r.scrollY = scrollY;
  observer_(r);
}

void EventDispatcher::touchDown(Vec2 location) {
  if (!enabled_) return;
  observe(InputRecord::Kind::Down, location);
  // There is a single touch, so a second press first cancels the one in progress and its claimants
  // hear onTouchCancelled.
  if (down_) touchCancel();
  down_ = true;
  touch_.setTouchInfo(0, location, true);
  std::vector<EventListener*> order = orderedListeners(Kind::Touch);
  // The extra references keep every pointer in this snapshot valid when a callback removes
  // listeners; the isRegistered() test below then skips the removed ones.
  for (EventListener* l : order) l->retain();
  for (EventListener* l : order) {
    auto* t = static_cast<EventListenerTouchOneByOne*>(l);
    if (!t->isRegistered() || !t->isEnabled() || !t->onTouchBegan) continue;
    Event event(Event::Type::TOUCH);
    event.setCurrentTarget(t->getNode());
    // A listener that accepts the touch but unregisters itself in the callback is not claimed. A
    // claim that swallows ends the search, so listeners further down are not asked.
    if (t->onTouchBegan(&touch_, &event) && t->isRegistered()) {
      t->retain();
      claimed_.push_back(t);
      if (t->isSwallowTouches()) break;
    }
    if (event.isStopped()) break;
  }
  for (EventListener* l : order) l->release();
}

namespace {
template <class Fn>
void forClaimed(std::vector<EventListener*>& claimed, Touch& touch, Fn member) {
  // Works on a retained copy because a callback may change the claimed list. A claimant whose node
  // is paused or has left the scene is skipped but keeps its claim.
  std::vector<EventListener*> copy = claimed;
  for (EventListener* l : copy) l->retain();
  for (EventListener* l : copy) {
    auto* t = static_cast<EventListenerTouchOneByOne*>(l);
    if (!t->isRegistered() || !t->isEnabled() || (t->getNode() && !nodeActive(t->getNode()))) continue;
    auto& fn = t->*member;
    if (!fn) continue;
    Event event(Event::Type::TOUCH);
    event.setCurrentTarget(t->getNode());
    fn(&touch, &event);
    if (event.isStopped()) break;
  }
  for (EventListener* l : copy) l->release();
}
}  // namespace

void EventDispatcher::touchMove(Vec2 location) {
  // Only down_ is tested here and in touchUp(), not enabled_, so a touch begun before input was
  // disabled can still finish.
  if (!down_) return;
  observe(InputRecord::Kind::Move, location);
  touch_.setTouchInfo(0, location, false);
  forClaimed(claimed_, touch_, &EventListenerTouchOneByOne::onTouchMoved);
}

void EventDispatcher::touchUp(Vec2 location) {
  if (!down_) return;
  observe(InputRecord::Kind::Up, location);
  touch_.setTouchInfo(0, location, false);
  // The state is cleared and the claims are taken out before any callback runs, so a callback that
  // starts a new touch neither cancels this one nor mixes the two lists. The claim references are
  // released afterwards.
  down_ = false;
  std::vector<EventListener*> claimed;
  claimed.swap(claimed_);
  forClaimed(claimed, touch_, &EventListenerTouchOneByOne::onTouchEnded);
  for (EventListener* l : claimed) l->release();
}

// Ends the touch without a new location and without telling the observer.
void EventDispatcher::touchCancel() {
  if (!down_) return;
  down_ = false;
  std::vector<EventListener*> claimed;
  claimed.swap(claimed_);
  forClaimed(claimed, touch_, &EventListenerTouchOneByOne::onTouchCancelled);
  for (EventListener* l : claimed) l->release();
}

void EventDispatcher::mouseScroll(Vec2 location, float scrollY) {
  if (!enabled_) return;
  observe(InputRecord::Kind::Wheel, location, KeyCode::KEY_NONE, scrollY);
  std::vector<EventListener*> order = orderedListeners(Kind::Mouse);
  for (EventListener* l : order) l->retain();
  Event event(Event::Type::MOUSE);
  for (EventListener* l : order) {
    auto* m = static_cast<EventListenerMouse*>(l);
    if (!m->isRegistered() || !m->isEnabled() || !m->onMouseScroll) continue;
    event.setCurrentTarget(m->getNode());
    m->onMouseScroll(location, scrollY, &event);
    if (event.isStopped()) break;
  }
  for (EventListener* l : order) l->release();
}

void EventDispatcher::keyDown(KeyCode code) { dispatchKey(code, true); }
void EventDispatcher::keyUp(KeyCode code) { dispatchKey(code, false); }

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
  // Disabled input returns before observe(), so the observer does not see keys that were ignored.
  if (!enabled_) return;
  observe(pressed ? InputRecord::Kind::KeyDown : InputRecord::Kind::KeyUp, Vec2(), code);
  std::vector<EventListener*> order = orderedListeners(Kind::Keyboard);
  for (EventListener* l : order) l->retain();
  EventKeyboard event(code, pressed);
  for (EventListener* l : order) {
    auto* k = dynamic_cast<EventListenerKeyboard*>(l);
    if (!k || !k->isRegistered() || !k->isEnabled()) continue;
    auto& fn = pressed ? k->onKeyPressed : k->onKeyReleased;
    if (!fn) continue;
    event.setCurrentTarget(k->getNode());
    fn(code, &event);
    if (event.isStopped()) break;
  }
  for (EventListener* l : order) l->release();
}

}  // namespace eng
