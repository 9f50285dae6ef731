#pragma once
#include "solver/SolverHost.h"

// Cancel button shown and menus hidden for as long as a search runs, also
// when it ends by an exception.
class SearchControls {
 public:
  explicit SearchControls(SolverHost& host) : host_(host) { host_.SetSearchControls(true); }
  ~SearchControls() { host_.SetSearchControls(false); }
  SearchControls(const SearchControls&) = delete;
  SearchControls& operator=(const SearchControls&) = delete;

 private:
  SolverHost& host_;
};
