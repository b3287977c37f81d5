/*
 * Gives widget tests a main built on QApplication, which QWidget requires.
 */
#pragma once

#include "snipvaletest.h"

#include <QApplication>

#define SNIPVALE_WIDGET_TEST_MAIN(TestObject) SNIPVALE_TEST_MAIN_WITH(QApplication, TestObject)
