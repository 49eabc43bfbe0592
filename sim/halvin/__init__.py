"""A simulated Halvin remote terminal unit for the test suites."""
