#pragma once

class AIAccess;
class LockManager;

// Start-up of the app lock: the lock manager with the account-password check and its dialog, relocking on
// the session's sleep, screen lock and user switch, and the hooks through which the clip actions, the copy
// banners, desktop search and AI access ask it. Call once, after AI access is installed and before anything
// is indexed or shown. ai may be null.
LockManager *installLock(AIAccess *ai);
// The AI access part of installLock, for AI access installed after the lock.
void lockAIAccess(AIAccess *ai);
