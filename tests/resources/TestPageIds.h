// The numbers of the test pages library (TestPages.rc), shared by its script and by the tests
// of the window system that build dialogs from it: two small property pages with edits, a check
// box, a combo box and a default button each.
#pragma once

// Contact page.
#define IDD_TEST_CONTACT_PAGE 200
#define IDC_TEST_NAME 201
#define IDC_TEST_EMAIL 202
#define IDC_TEST_SUBSCRIBE 203
#define IDC_TEST_COUNTRY 204
#define IDC_TEST_VERIFY 205

// Delivery page.
#define IDD_TEST_DELIVERY_PAGE 210
#define IDC_TEST_STREET 211
#define IDC_TEST_CITY 212
#define IDC_TEST_POSTCODE 213
#define IDC_TEST_EXPRESS 214
#define IDC_TEST_CARRIER 215
#define IDC_TEST_QUOTE 216
